/*
 * Builds and returns tweens that move, scale, fade, spin or shake a UI object, and keeps no state
 * between calls. MoveTo centres the icon and lets PathOf pick the builder for the effect; moves in
 * two stages are chained by OneThenOther, while Follow drives those that work out each position
 * themselves. Several builders read the icon's position, or set its scale or alpha, as soon as
 * they are called, so the icon must be in place beforehand. Objects are held by reference and must
 * outlive their tweens.
 */
#include "economy/flow/ui_currency_effects.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/motion/animation_curve.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"

namespace Varnholt::Framework::UICurrencyEffects {
namespace {

using motion::Channel;
using motion::Ease;
using motion::Sequence;
using motion::Tween;

constexpr float kFullTurn = 2 * kPi;
constexpr float kJumpHeight = 200;
constexpr float kBezierLift = 140;
constexpr float kOrbitRadius = 80;
constexpr float kOvershoot = 20;
constexpr float kShakeStrength = 10;

// The shape of a coiled flight: full turns made on the way, and the distance from the straight
// line at the start, in anchored units.
struct Coil {
    float turns;
    float radius;
    float shrink;  // how much of its scale the icon has lost at the end
};
constexpr Coil kSpiral{2, 60, 0};
constexpr Coil kVortex{3, 70, 0.7f};

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Tween Straight(SceneObject& icon, Vec2 target, float duration, Ease ease) {
    return motion::AnchoredMove(icon, target, duration).SetEase(ease);
}

Tween Jump(SceneObject& icon, Vec2 target, float height, float duration) {
    return motion::Jump(icon, Channel::AnchoredPosition, Vec3(target, 0), height, 1, duration).SetEase(Ease::OutQuad);
}

// The pair runs as one tween, whose length is the sum of both. Target and unscaled time are set on
// the sequence, so callers need not set them on the parts.
Tween OneThenOther(SceneObject& icon, Tween first, Tween second) {
    return Sequence::Create().Append(first).Append(second).SetTarget(icon).SetUnscaled();
}

// Calls `show` with the share of the duration that has passed.
Tween Follow(SceneObject& icon, float duration, std::function<void(float)> show) {
    return motion::Value(0, 1, duration, std::move(show)).SetEase(Ease::Linear).SetTarget(icon);
}

// Swings there and back for as long as the move lasts.
Tween WithSwing(Tween move, Tween swing) {
    // The swing loops forever and is not part of the move, so it needs its own unscaled setting
    // and has to be killed along with the move. Without that it would go on after the icon's
    // flight.
    swing.SetEase(Ease::InOutSine).SetLoops(motion::kForever, motion::LoopType::Yoyo).SetUnscaled();
    return move.OnKill([swing] { swing.Kill(); });
}

Tween Bezier(SceneObject& icon, Vec2 target, float duration) {
    // The midpoint is lifted to make the arc: from (0, 0) to (200, 0) the path goes by way of
    // (100, 140).
    const Vec2 peak = (icon.AnchoredPosition() + target) / 2.f + Vec2(0, kBezierLift);
    return motion::Path(icon, Channel::AnchoredPosition, {Vec3(peak, 0), Vec3(target, 0)}, duration)
        .SetEase(Ease::InOutSine);
}

Tween Coiled(SceneObject& icon, Vec2 target, float duration, Coil coil) {
    return Follow(icon, duration, [&icon, start = icon.AnchoredPosition(), target, coil](float t) {
        // The circle's radius shrinks to zero as t reaches 1, so the icon ends exactly on the
        // target. Halfway through, kSpiral has made one full turn and is 30 units to the right of
        // the straight line; kVortex has made one and a half and is 35 to the left.
        icon.SetAnchoredPosition(Lerp(start, target, t) + OnCircle(coil.turns * kFullTurn * t) * coil.radius * (1 - t));
        // Sets the scale outright rather than multiplying the icon's own: kVortex goes from 1
        // through 0.65 halfway to 0.3 at the end.
        if (coil.shrink > 0) icon.SetLocalScale(1 - coil.shrink * t);
    });
}

Tween Orbit(SceneObject& icon, Vec2 target, float duration) {
    // Circles the target, not the icon's start, so the first step places the icon 80 units from
    // the target. The random angle keeps icons launched together from sharing one spot.
    const auto circle = [&icon, target, startAngle = Random::Range(0.f, kFullTurn)](float t) {
        icon.SetAnchoredPosition(target + OnCircle(startAngle + kFullTurn * t) * kOrbitRadius);
    };
    return OneThenOther(icon, Follow(icon, duration / 2, circle), Straight(icon, target, duration / 2, Ease::InBack));
}

Tween Overshoot(SceneObject& icon, Vec2 target, float duration) {
    // Aims 20 units past the target on the line of flight: from (0, 0) to (100, 0) the icon first
    // reaches (120, 0), then comes back in the last 30% of the time.
    const Vec2 beyond = target + Normalized(target - icon.AnchoredPosition()) * kOvershoot;
    return OneThenOther(icon, Straight(icon, beyond, 0.7f * duration, Ease::OutQuad),
                        Straight(icon, target, 0.3f * duration, Ease::InQuad));
}

Tween PathOf(SceneObject& icon, CurrencyMoveEffect effect, Vec2 target, float duration) {
    switch (effect) {
        case CurrencyMoveEffect::Jump: return Jump(icon, target, kJumpHeight, duration);
        case CurrencyMoveEffect::Bezier: return Bezier(icon, target, duration);
        case CurrencyMoveEffect::Spiral: return Coiled(icon, target, duration, kSpiral);
        case CurrencyMoveEffect::Magnet: return Straight(icon, target, duration, Ease::InExpo);
        case CurrencyMoveEffect::Wobble:
            return WithSwing(Straight(icon, target, duration, Ease::OutCubic),
                             motion::LocalRotate(icon, {0, 0, 15}, 0.1f));
        case CurrencyMoveEffect::Orbit: return Orbit(icon, target, duration);
        case CurrencyMoveEffect::Vortex: return Coiled(icon, target, duration, kVortex);
        case CurrencyMoveEffect::Overshoot: return Overshoot(icon, target, duration);
        case CurrencyMoveEffect::Pulse:
            return WithSwing(Straight(icon, target, duration, Ease::InOutCubic), motion::Scale(icon, 1.15f, 0.15f));
    }
    // Reached only by a value outside the enumerators, since each of them returns above. Such an
    // icon still gets to the target.
    return motion::AnchoredMove(icon, target, duration);
}

Tween GrowFromNothing(SceneObject& icon, Vec3 scale, float duration, Ease ease) {
    // Set at once, not by the tween's first step, so the icon is not seen at its old size before
    // it grows.
    icon.SetLocalScale(0);
    return motion::Scale(icon, scale, duration).SetEase(ease).SetUnscaled();
}

}  // namespace

void Center(SceneObject& icon) {
    icon.SetPivot(Vec2(0.5f));
    icon.SetAnchors(Vec2(0.5f), Vec2(0.5f));
}

Tween MoveTo(SceneObject& icon, CurrencyMoveEffect effect, Vec2 target, float duration) {
    // Must come before PathOf: some paths read the anchored position while being built, and that
    // is measured from the anchors set here.
    Center(icon);
    return PathOf(icon, effect, target, duration).SetUnscaled();
}

Tween RiseAndMove(SceneObject& icon, Vec2 target, float height, float duration) {
    const Vec2 raised = icon.AnchoredPosition() + Vec2(0, height);
    // The time is split 40 to 60: in a move of one second the rise takes 0.4 s and the way to the
    // target 0.6 s.
    return OneThenOther(icon, Straight(icon, raised, 0.4f * duration, Ease::OutQuad),
                        Straight(icon, target, 0.6f * duration, Ease::InCubic));
}

Tween CurveMove(SceneObject& icon, Vec2 target, float duration) {
    Center(icon);
    // Keys are pairs of time and progress: after 70% of the time only a tenth of the way is done,
    // and the last 30% covers the rest.
    const AnimationCurve lateRush{{{0, 0}, {0.7f, 0.1f}, {1, 1}}};
    return motion::AnchoredMove(icon, target, duration).SetEase(lateRush).SetUnscaled();
}

Tween BurstAndMove(SceneObject& icon, Vec2 target, float radius, float duration) {
    // The random point lies within the unit circle, so the hop is never longer than the radius.
    const Vec2 spot = icon.AnchoredPosition() + Random::InsideUnitCircle() * radius;
    return OneThenOther(icon, Straight(icon, spot, 0.4f * duration, Ease::OutQuad),
                        Straight(icon, target, 0.6f * duration, Ease::InExpo));
}

Tween ScaleIn(SceneObject& icon, Vec3 scale, float duration) {
    // OutBack runs a little past the requested scale before settling on it.
    return GrowFromNothing(icon, scale, duration, Ease::OutBack);
}

Tween Pop(SceneObject& icon, float duration) {
    return GrowFromNothing(icon, Vec3(1), duration, Ease::OutElastic);
}

Tween FadeIn(Image& image, float duration) {
    image.SetAlpha(0);
    return motion::Fade(image, 1, duration).SetUnscaled();
}

Tween FadeOut(Image& image, float duration) {
    return motion::Fade(image, 0, duration).SetUnscaled();
}

Tween ShakeAndFade(Image& image, float duration) {
    const Tween shake = motion::Shake(image.Object(), Channel::AnchoredPosition, Vec3(kShakeStrength), duration);
    // The fade is joined to the shake, so both run side by side over the same duration.
    return Sequence::Create().Append(shake).Join(FadeOut(image, duration)).SetUnscaled();
}

Tween Spin(SceneObject& icon, float duration) {
    const Tween turn = motion::LocalRotate(icon, {0, 0, 360}, duration, motion::Turn::Full);
    // A full turn ends at the angle where it began, so the loops join without a jump, and linear
    // easing keeps the speed even across them. The caller has to kill the tween to stop it.
    return turn.SetRelative().SetEase(Ease::Linear).SetLoops(motion::kForever).SetUnscaled();
}

Tween PulseTarget(SceneObject& target, float factor, float duration) {
    // The scale at the time of the call is the one returned to, so the target should be at rest
    // then. The way back takes 0.6 of the duration on top: 0.1 s up makes 0.16 s in all.
    const Vec3 rest = target.LocalScale();
    return OneThenOther(target, motion::Scale(target, rest * factor, duration).SetEase(Ease::OutBack),
                        motion::Scale(target, rest, 0.6f * duration));
}

}  // namespace Varnholt::Framework::UICurrencyEffects
