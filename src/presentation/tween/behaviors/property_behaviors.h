// The ready-made looping behaviours: scale, rotation, anchored position, colour and fade.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "presentation/tween/behaviors/tween_behavior.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/cases/ui_tween_cases.h"

namespace Varnholt::Framework::Core {

// Shows the pattern the behaviours below share. The base reads TargetValue once on creation, and
// each loop calls SetTargetValue with the start before TweenTo makes the case for the end.
// Enabling again starts from that stored value, not from the scale the object has by then.
class ScaleTweenBehavior final : public TweenBehavior<SceneObject, Vec3> {
    Vec3 TargetValue() override { return TargetComponent().LocalScale(); }
    void SetTargetValue(Vec3 value) override { TargetComponent().SetLocalScale(value); }
    TweenCasePtr TweenTo(Vec3 value) override {
        return TransformTweenCases::DOScale(TargetComponent(), value, duration);
    }
};

// Increment steps are added to the stored angles, never to angles read back from the object. With
// type To, an initial z of 0 and a target of 90, the loops aim for 90, 180, 270 and 360.
class RotateTweenBehavior final : public TweenBehavior<SceneObject, Vec3> {
    Vec3 TargetValue() override { return TargetComponent().EulerAngles(); }
    void SetTargetValue(Vec3 value) override { TargetComponent().SetEulerAngles(value); }
    TweenCasePtr TweenTo(Vec3 value) override {
        return TransformTweenCases::DORotate(TargetComponent(), value, duration);
    }
};

// The Vec3 argument selects the overload that tweens all three coordinates, so z takes part as
// well.
class AnchoredPositionTweenBehavior final : public TweenBehavior<SceneObject, Vec3> {
    Vec3 TargetValue() override { return TargetComponent().AnchoredPosition3D(); }
    void SetTargetValue(Vec3 value) override { TargetComponent().SetAnchoredPosition3D(value); }
    TweenCasePtr TweenTo(Vec3 value) override {
        return RectTransformTweenCases::DOAnchoredPosition(TargetComponent(), value, duration);
    }
};

class ColorTweenBehavior final : public TweenBehavior<Graphic, Color> {
    Color TargetValue() override { return TargetComponent().GetColor(); }
    void SetTargetValue(Color value) override { TargetComponent().SetColor(value); }
    TweenCasePtr TweenTo(Color value) override {
        return GraphicTweenCases::DOColor(TargetComponent(), value, duration);
    }
};

// With type From, target 0 and a group at alpha 1, the first loop runs from 0 to 1. Yoyo then
// swaps the ends and runs from 1 to 0.
class FadeTweenBehavior final : public TweenBehavior<CanvasGroup, float> {
    float TargetValue() override { return TargetComponent().Alpha(); }
    void SetTargetValue(float value) override { TargetComponent().SetAlpha(value); }
    TweenCasePtr TweenTo(float value) override { return UITweenCases::DOFade(TargetComponent(), value, duration); }
};

}  // namespace Varnholt::Framework::Core
