// Tweens without a target: delays, plain values, conditions and scene loads. Tween starts most of them.
#pragma once

#include <functional>
#include <memory>

#include "presentation/tween/tween.h"

namespace engine {
struct SceneLoad;
}

namespace Varnholt::Framework::Core::SystemTweenCases {

// Only passes the time.
class Default : public TweenCase {
public:
    // With no target there is nothing to lose. A derived case that holds an object has to override
    // this or check the object in Invoke.
    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {}
    // Cases with a final value or a callback override this; for a pure delay there is nothing to
    // write.
    void DefaultComplete() override {}
};

class NextFrame final : public Default {
public:
    NextFrame(SimpleCallback callback, int framesOffset);
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    SimpleCallback callback;
    // Passes still to let go by, counted down in Invoke.
    int framesOffset;
};

// Hands each blended value to a callback, which does the writing. The callback is called
// unchecked, so it must not be empty.
template <class T>
class ValueCase final : public Default {
public:
    ValueCase(T startValue, T resultValue, std::function<void(T)> callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}
    // The blend isn't clamped: from 0 to 10, an eased state of 1.1 passes 11, so the callback must
    // cope with values beyond the ends.
    void Invoke(float /*deltaTime*/) override { callback(LerpUnclamped(startValue, resultValue, EasedState())); }
    // Gives the callback the exact result last, whatever the last pass blended.
    void DefaultComplete() override { callback(resultValue); }

private:
    T startValue;
    T resultValue;
    std::function<void(T)> callback;
};
using Float = ValueCase<float>;
using ColorCase = ValueCase<Color>;

// Has no end of its own. The callback receives the case on each pass and is what can complete it.
class Condition final : public Default {
public:
    explicit Condition(TweenConditionCallback callback) : callback(std::move(callback)) {}
    void Invoke(float /*deltaTime*/) override { callback(*this); }

private:
    TweenConditionCallback callback;
};

// Leaves the mixing of two values to its function.
template <class T>
class Action final : public Default {
public:
    using Function = std::function<void(const T& start, const T& result, float t)>;

    Action(T startValue, T resultValue, Function action)
        : startValue(std::move(startValue)), resultValue(std::move(resultValue)), action(std::move(action)) {}
    void Invoke(float /*deltaTime*/) override { action(startValue, resultValue, EasedState()); }
    // Completion runs the same function with t at 1, so the function must produce the final state
    // there.
    void DefaultComplete() override { action(startValue, resultValue, 1); }

private:
    T startValue;
    T resultValue;
    Function action;
};

class AsyncOperationTweenCase final : public Default {
public:
    explicit AsyncOperationTweenCase(std::shared_ptr<SceneLoad> asyncOperation);
    void Invoke(float deltaTime) override;

    float Progress() const;
    bool IsOperationDone() const;

private:
    // Shared, so the load's state stays readable while the case lives.
    std::shared_ptr<SceneLoad> asyncOperation;
};

// Ends with tweenObject, which the action will usually have captured.
template <class T>
TweenCasePtr DOAction(const Tracked* tweenObject, typename Action<T>::Function action, T startValue, T resultValue,
                      const TweenTiming& timing) {
    // Action's Validate is true regardless of the object, so the tie to tweenObject comes from
    // SetOwner alone. It is set before Start, so the case never runs without it.
    return std::make_shared<Action<T>>(std::move(startValue), std::move(resultValue), std::move(action))
        ->SetOwner(tweenObject)
        ->Start(timing);
}

// Calls back, on unscaled time, once the load is through.
TweenCasePtr OnCompleted(std::shared_ptr<SceneLoad> asyncOperation, SimpleCallback onCompleted);

}  // namespace Varnholt::Framework::Core::SystemTweenCases
