// One running tween. Factories start a case and return it; the setters chain:
//
//     fade = UITweenCases::DOFade(*group, 0, 0.3f)->SetEasing(Ease::Type::SineOut)->OnComplete(this, [this] { ... });
//
// A case outlives scenes. A callback that captures a component names it as owner, so that it is never called late.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "presentation/tween/ease.h"
#include "presentation/values/callbacks.h"

namespace engine {
class SceneObject;
}

namespace Varnholt::Framework::Core {

// Which of the runner's tables advances a case.
enum class UpdateMethod : std::int32_t { Update, FixedStep, LateFrame };

// A factory's last argument: a plain duration, or {time, delay, unscaledTime, updateMethod}. Times are seconds.
struct TweenTiming {
    TweenTiming(float time, float delay = 0, bool unscaledTime = false,
                UpdateMethod updateMethod = UpdateMethod::Update)
        : time(time), delay(delay), unscaledTime(unscaledTime), updateMethod(updateMethod) {}

    static TweenTiming Unscaled(float time, float delay = 0) { return {time, delay, true}; }
    // For a case that ends itself.
    static TweenTiming Endless(float delay, bool unscaledTime, UpdateMethod updateMethod);

    float time;
    float delay;
    bool unscaledTime;
    UpdateMethod updateMethod;
};

class TweenCase;
using TweenCasePtr = std::shared_ptr<TweenCase>;

class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    TweenCase();
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;
    virtual ~TweenCase();

    virtual TweenCasePtr StartTween();
    // Sets the timing, then starts.
    TweenCasePtr Start(const TweenTiming& timing);

    virtual bool Validate() = 0;               // whether the target still exists
    virtual void Invoke(float deltaTime) = 0;  // applies the eased value
    virtual void DefaultComplete() = 0;        // applies the exact end value

    TweenCasePtr SetEasing(Ease::Type type);
    TweenCasePtr SetCurveEasing(AnimationCurve curve);
    TweenCasePtr SetCustomEasing(Ease::FunctionPtr function);
    TweenCasePtr SetDelay(float value);
    TweenCasePtr SetDuration(float value);
    TweenCasePtr SetUnscaledMode(bool value);
    TweenCasePtr SetUpdateMethod(Core::UpdateMethod updateMethod);  // before the case starts
    // The case ends silently once the owner is gone, as it does once its target is.
    TweenCasePtr SetOwner(const Tracked* value);

    TweenCasePtr OnComplete(SimpleCallback callback);
    // The callback is skipped if its owner is gone by then.
    TweenCasePtr OnComplete(const Tracked* callbackOwner, SimpleCallback callback);
    // Runs once, on the first pass that takes the state to t or beyond without completing the case.
    TweenCasePtr OnTimeReached(float t, SimpleCallback callback);

    // A killed case gets neither its end value nor its callbacks.
    void Kill();
    // The end value and the callbacks follow on the table's next pass.
    void Complete();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void Reset() { state = 0; }

    float Interpolate(float p) const { return easeFunction->Interpolate(p); }
    void UpdateState(float deltaTime);
    void UpdateDelay(float deltaTime) { currentDelay += deltaTime; }
    void InvokeCompleteEvent() { tweenCompleted.Invoke(); }

    float CurrentDelay() const { return currentDelay; }
    float Delay() const { return delay; }
    float State() const { return state; }  // overshoots 1 on the completing pass
    int UpdateMethodIndex() const { return updateMethodIndex; }
    Core::UpdateMethod UpdateMethod() const { return static_cast<Core::UpdateMethod>(updateMethodIndex); }
    float Duration() const { return duration; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    Ref<SceneObject> ParentObject() const { return parentObject; }

    int ActiveID = 0;       // the slot in its table; -1 once removed
    bool IsActive = false;  // from its start until it is killed or has completed
    Event<> tweenCompleted;

protected:
    float EasedState() const { return Interpolate(state); }

    Ref<SceneObject> parentObject;

private:
    friend class TweensHolder;

    struct CallbackData {
        SimpleCallback callback;
        float t;
    };

    bool IsAlive() { return (owner == Handle{} || owner.IsAlive()) && Validate(); }
    void Enter(int slot);
    void RunTimeCallbacks();
    // Callbacks often hold the case, or its collection: dropping them ends the cycle.
    void ReleaseCallbacks();

    float currentDelay = 0;
    float delay = 0;
    float state = 0;
    int updateMethodIndex = 0;
    float duration = 0;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    Handle owner;
    Ease::FunctionPtr easeFunction;
    std::vector<CallbackData> callbackData;
};

}  // namespace Varnholt::Framework::Core
