/*
 * Makes two kinds of case for an animator: one blends a layer's weight, the other polls until
 * playback stops. Both are built and started through StartCase, and each holds the animator by
 * reference handle.
 */
#include "presentation/tween/cases/animation_tween_cases.h"

#include "engine/animation/animator.h"
#include "presentation/tween/cases/property_case.h"
#include "presentation/tween/cases/system_tween_cases.h"

namespace Varnholt::Framework::Core::AnimationTweenCases {
namespace {

// A case of its own because the weight's getter and setter also need the layer index, which
// Property has no place for.
class AnimatorWeight final : public TweenCaseFunction<Animator, float> {
public:
    // The start weight is read here, before any delay. From 0.2 to 1, an eased state of 0.5 writes
    // 0.6.
    AnimatorWeight(Animator& animator, int layerID, float result)
        : TweenCaseFunction(animator, animator.GetLayerWeight(layerID), result), layerID(layerID) {}

    void Invoke(float /*deltaTime*/) override {
        tweenObject->SetLayerWeight(layerID, LerpUnclamped(startValue, resultValue, EasedState()));
    }
    void DefaultComplete() override { tweenObject->SetLayerWeight(layerID, resultValue); }

private:
    int layerID;
};

class Wait final : public SystemTweenCases::Default {
public:
    explicit Wait(Animator& animation) : animation(animation) {}

    void Invoke(float /*deltaTime*/) override {
        // Validate stays true without the animator, so the handle must be tested before it is
        // dereferenced.
        if (!animation || !animation->IsPlaying()) Complete();
    }

private:
    Ref<Animator> animation;
};

}  // namespace

TweenCasePtr DOLayerWeight(Animator& animator, int layerID, float resultValue, const TweenTiming& timing) {
    return StartCase<AnimatorWeight>(timing, animator, layerID, resultValue);
}

TweenCasePtr DOLayerWeight(Animator& animator, std::string_view layerName, float resultValue,
                           const TweenTiming& timing) {
    return DOLayerWeight(animator, animator.GetLayerIndex(layerName), resultValue, timing);
}

TweenCasePtr WaitForEnd(Animator& animation, float delay, bool unscaledTime, UpdateMethod tweenType) {
    return StartCase<Wait>(TweenTiming::Endless(delay, unscaledTime, tweenType), animation);
}

}  // namespace Varnholt::Framework::Core::AnimationTweenCases
