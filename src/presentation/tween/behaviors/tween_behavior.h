// The base of the components that loop a tween of one property of their own object for as long as they are enabled.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core {

// The settings and the loop, which don't depend on what is animated.
class TweenBehaviorBase : public Component {
public:
    // Each further loop starts over, runs back, or goes on by the same step.
    enum class LoopType : std::int32_t { Repeat, Yoyo, Increment };
    // Whether the tween runs from the target value to the object's own, or from its own to the target.
    enum class TweenTargetType : std::int32_t { From, To };

    float duration = 0;
    float delay = 0;  // before the first loop only
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    AnimationCurve customCurve;
    int loopAmount = 1;  // 0 or less loops without end
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::From;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Writes the start value, and starts the tween to the end value.
    virtual TweenCasePtr StartTween() = 0;
    virtual void SwapValues() = 0;
    virtual void IncrementLoopChangeValues() = 0;

private:
    void StartLoop(float loopDelay);
    void OnComplete();

    int loopId = 0;  // from 1
    TweenCasePtr tweenCase;
};

template <class TComponent, class TValue>
class TweenBehavior : public TweenBehaviorBase {
public:
    TValue target{};

    TComponent& TargetComponent() {
        if constexpr (std::is_same_v<TComponent, SceneObject>) {
            return Object();
        } else {
            if (!targetComponent) targetComponent = GetComponent<TComponent>();
            return *targetComponent;
        }
    }

protected:
    virtual TValue TargetValue() = 0;
    virtual void SetTargetValue(TValue value) = 0;
    virtual TweenCasePtr TweenTo(TValue value) = 0;

    void OnCreate() override { initialValue = TargetValue(); }
    void OnEnable() override {
        startValue = type == TweenTargetType::To ? initialValue : target;
        endValue = type == TweenTargetType::To ? target : initialValue;
        TweenBehaviorBase::OnEnable();
    }

private:
    TweenCasePtr StartTween() final {
        SetTargetValue(startValue);
        return TweenTo(endValue);
    }
    void SwapValues() final { std::swap(startValue, endValue); }
    void IncrementLoopChangeValues() final {
        const TValue step = endValue - startValue;
        startValue = endValue;
        endValue = endValue + step;
    }

    Ref<TComponent> targetComponent;
    TValue initialValue{};
    TValue startValue{};
    TValue endValue{};
};

}  // namespace Varnholt::Framework::Core
