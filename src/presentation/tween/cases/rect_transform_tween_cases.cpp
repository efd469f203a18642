/*
 * Tweens an object's anchored position and size delta, mostly through plain property cases. The
 * vertical offset and the shake derive from the position case and replace only its Invoke, so they
 * share its start value and its final write of the result.
 */
#include "presentation/tween/cases/rect_transform_tween_cases.h"

#include "engine/base/random.h"
#include "presentation/tween/cases/property_case.h"

namespace Varnholt::Framework::Core::RectTransformTweenCases {
namespace {

using AnchoredPosition =
    PropertyCase<Property<SceneObject, Vec2, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition>>;
using AnchoredPosition3D =
    PropertyCase<Property<SceneObject, Vec3, &SceneObject::AnchoredPosition3D, &SceneObject::SetAnchoredPosition3D>>;
using SizeScale = PropertyCase<Property<SceneObject, Vec2, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta>>;

class AnchoredPositionWithVerticalOffset final : public AnchoredPosition {
public:
    AnchoredPositionWithVerticalOffset(SceneObject& object, Vec2 result, AnimationCurve verticalOffset)
        : AnchoredPosition(object, result), verticalOffset(std::move(verticalOffset)) {}

    void Invoke(float /*deltaTime*/) override {
        // The curve scales the aimed height itself, not the distance to it, so a result y of 0
        // leaves it no effect. From y 0 to 100, a curve value of 1.5 and an eased state of 0.5
        // give 75. Completion writes the plain result, which a curve ending at 1 meets without a
        // jump.
        const Vec2 aim(resultValue.x, resultValue.y * verticalOffset.Evaluate(State()));
        tweenObject->SetAnchoredPosition(LerpUnclamped(startValue, aim, EasedState()));
    }

private:
    AnimationCurve verticalOffset;
};

class Shake final : public AnchoredPosition {
public:
    // The present position serves as both start and result, so the inherited completion puts the
    // object back.
    Shake(SceneObject& object, float magnitude)
        : AnchoredPosition(object, object.AnchoredPosition()), magnitude(magnitude) {}

    void Invoke(float /*deltaTime*/) override {
        // Each offset is added to the start, not to the last position, so the shake can't drift.
        // Magnitude 10 at an eased state of 0.5 moves it by at most 5.
        tweenObject->SetAnchoredPosition(startValue + Random::InsideUnitCircle() * magnitude * EasedState());
    }

private:
    float magnitude;
};

}  // namespace

TweenCasePtr DOAnchoredPosition(TweenTarget target, Vec2 resultValue, const TweenTiming& timing) {
    return StartCase<AnchoredPosition>(timing, target.object, resultValue);
}

TweenCasePtr DOAnchoredPosition(TweenTarget target, Vec3 resultValue, const TweenTiming& timing) {
    return StartCase<AnchoredPosition3D>(timing, target.object, resultValue);
}

TweenCasePtr DOAnchoredPositionWithVerticalOffset(TweenTarget target, Vec2 resultValue, AnimationCurve verticalOffset,
                                                  const TweenTiming& timing) {
    return StartCase<AnchoredPositionWithVerticalOffset>(timing, target.object, resultValue, std::move(verticalOffset));
}

TweenCasePtr DOAnchoredPositionShake(TweenTarget target, float magnitude, const TweenTiming& timing) {
    return StartCase<Shake>(timing, target.object, magnitude);
}

TweenCasePtr DOSize(TweenTarget target, Vec3 resultValue, const TweenTiming& timing) {
    return StartCase<SizeScale>(timing, target.object, Vec2(resultValue));
}

// The goal is fixed at the call: 200 by 100 with factor 1.5 aims for 300 by 150. A second call
// halfway scales the size reached by then.
TweenCasePtr DOSizeScale(TweenTarget target, float factor, const TweenTiming& timing) {
    return StartCase<SizeScale>(timing, target.object, target.object.SizeDelta() * factor);
}

}  // namespace Varnholt::Framework::Core::RectTransformTweenCases
