// The moves of flying icons. Positions are anchored ones, and every tween runs on unscaled time.
#pragma once

#include "economy/flow/reward_transform.h"

namespace Varnholt::Framework::UICurrencyEffects {

// Puts the pivot and both anchors at the centre.
void Center(SceneObject& icon);

// From where the icon is now, along the effect's path.
motion::Tween MoveTo(SceneObject& icon, CurrencyMoveEffect effect, Vec2 target, float duration);
// Other ways there: up first, slow and then fast, or by a hop to somewhere near.
motion::Tween RiseAndMove(SceneObject& icon, Vec2 target, float height, float duration);
motion::Tween CurveMove(SceneObject& icon, Vec2 target, float duration);
motion::Tween BurstAndMove(SceneObject& icon, Vec2 target, float radius, float duration);

// From nothing.
motion::Tween ScaleIn(SceneObject& icon, Vec3 scale, float duration);
motion::Tween Pop(SceneObject& icon, float duration);
motion::Tween FadeIn(Image& image, float duration);

motion::Tween FadeOut(Image& image, float duration);
motion::Tween ShakeAndFade(Image& image, float duration);
// Without end; the duration is of one turn.
motion::Tween Spin(SceneObject& icon, float duration);
// Up to a multiple of its scale, and back.
motion::Tween PulseTarget(SceneObject& target, float factor, float duration);

}  // namespace Varnholt::Framework::UICurrencyEffects
