/*
 * Holds a case's timing, progress and callbacks, while the table that owns the case decides when
 * they move. Start stores the timing and registers the case, Enter gives it a slot, and
 * UpdateState then adds to its progress on each pass that isn't spent waiting. Kill and Complete
 * only set flags and marks; the table acts on them during its pass. The setters return
 * shared_from_this, so a case must already be owned by a shared pointer when they are called.
 */
#include "presentation/tween/tween_case.h"

#include <algorithm>
#include <limits>

#include "presentation/tween/tween.h"

namespace Varnholt::Framework::Core {

TweenTiming TweenTiming::Endless(float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return {std::numeric_limits<float>::max(), delay, unscaledTime, updateMethod};
}

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

TweenCase::~TweenCase() = default;

TweenCasePtr TweenCase::StartTween() {
    Tween::AddTween(shared_from_this());
    return shared_from_this();
}

TweenCasePtr TweenCase::Start(const TweenTiming& timing) {
    delay = timing.delay;
    currentDelay = 0;
    duration = timing.time;
    isUnscaled = timing.unscaledTime;
    // Must be set before StartTween, because AddTween picks the table by it.
    updateMethodIndex = static_cast<int>(timing.updateMethod);
    return StartTween();
}

TweenCasePtr TweenCase::SetEasing(Ease::Type type) {
    return SetCustomEasing(Ease::GetFunction(type));
}

TweenCasePtr TweenCase::SetCurveEasing(AnimationCurve curve) {
    return SetCustomEasing(std::make_shared<AnimationCurveEasingFunction>(std::move(curve)));
}

TweenCasePtr TweenCase::SetCustomEasing(Ease::FunctionPtr function) {
    // Null keeps the current curve, so easeFunction is never empty and Interpolate can call it
    // unchecked.
    if (function) easeFunction = std::move(function);
    return shared_from_this();
}

TweenCasePtr TweenCase::SetDelay(float value) {
    delay = value;
    // The wait starts over, even on a running case: it holds its progress for the new delay and
    // then goes on from there.
    currentDelay = 0;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetDuration(float value) {
    // Progress is stored as a fraction, so a change midway alters only the pace of the rest. At
    // state 0.5, a new duration of 4 leaves 2 seconds to run.
    duration = value;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetUnscaledMode(bool value) {
    isUnscaled = value;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetUpdateMethod(Core::UpdateMethod updateMethod) {
    updateMethodIndex = static_cast<int>(updateMethod);
    return shared_from_this();
}

TweenCasePtr TweenCase::SetOwner(const Tracked* value) {
    owner = value->Id();
    return shared_from_this();
}

TweenCasePtr TweenCase::OnComplete(SimpleCallback callback) {
    if (callback) tweenCompleted.Add(std::move(callback));
    return shared_from_this();
}

TweenCasePtr TweenCase::OnComplete(const Tracked* callbackOwner, SimpleCallback callback) {
    if (callback) tweenCompleted.Add(callbackOwner, std::move(callback));
    return shared_from_this();
}

TweenCasePtr TweenCase::OnTimeReached(float t, SimpleCallback callback) {
    // t is compared with the state, a fraction of the duration and not seconds: 0.5 on a 2 second
    // case is due after 1 second.
    if (callback) callbackData.push_back({std::move(callback), t});
    return shared_from_this();
}

void TweenCase::Kill() {
    if (isKilling) return;
    // Cleared at once, so the rest of the current pass already skips the case although its slot is
    // freed later.
    IsActive = false;
    Tween::MarkForKilling(*this);
    isKilling = true;
}

void TweenCase::Complete() {
    // The table skips paused cases, so a paused one would never reach its end value.
    isPaused = false;
    state = 1;
    isCompleted = true;
}

void TweenCase::UpdateState(float deltaTime) {
    // A duration of 0 or less completes in one step and avoids the division. A step adds at most
    // 1, but the sum may pass 1: state 0.9 plus 0.2 / 0.5 gives 1.3, which DefaultComplete later
    // replaces with the exact end.
    state += duration > 0 ? std::min(deltaTime / duration, 1.0f) : 1;
    if (state >= 1) {
        isCompleted = true;
    } else if (!callbackData.empty()) {
        RunTimeCallbacks();
    }
}

void TweenCase::Enter(int slot) {
    IsActive = true;
    isKilling = false;
    ActiveID = slot;
}

void TweenCase::RunTimeCallbacks() {
    // By index, and taken out before the call: a callback may add another.
    for (std::size_t index = 0; index < callbackData.size();) {
        if (callbackData[index].t > state) {
            ++index;
            continue;
        }
        const SimpleCallback callback = std::move(callbackData[index].callback);
        // The next entry moves into this index, so the index stays. Callbacks due on the same pass
        // run in the order they were added, not by t.
        callbackData.erase(callbackData.begin() + index);
        callback();
    }
}

void TweenCase::ReleaseCallbacks() {
    tweenCompleted.Clear();
    callbackData.clear();
}

}  // namespace Varnholt::Framework::Core
