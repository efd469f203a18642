/*
 * Implements the cases that wait for a number of passes or for a scene load. Both are polled
 * through Invoke and call Complete themselves once their condition holds.
 */
#include "presentation/tween/cases/system_tween_cases.h"

#include "engine/scene/scenes.h"

namespace Varnholt::Framework::Core::SystemTweenCases {

NextFrame::NextFrame(SimpleCallback callback, int framesOffset)
    : callback(std::move(callback)), framesOffset(framesOffset) {}

void NextFrame::Invoke(float /*deltaTime*/) {
    // An offset of 0 completes on the first pass. With 2, two passes count down and the third
    // completes.
    if (framesOffset <= 0) {
        Complete();
    } else {
        --framesOffset;
    }
}

void NextFrame::DefaultComplete() {
    if (callback) callback();
}

AsyncOperationTweenCase::AsyncOperationTweenCase(std::shared_ptr<SceneLoad> asyncOperation)
    : asyncOperation(std::move(asyncOperation)) {}

void AsyncOperationTweenCase::Invoke(float /*deltaTime*/) {
    // Progress alone decides the end; isDone is only reported.
    if (Progress() >= 1) Complete();
}

float AsyncOperationTweenCase::Progress() const {
    return asyncOperation->progress;
}

bool AsyncOperationTweenCase::IsOperationDone() const {
    return asyncOperation->isDone;
}

// A null load gives a null case and onCompleted is not called, so callers must check the result
// before using it.
TweenCasePtr OnCompleted(std::shared_ptr<SceneLoad> asyncOperation, SimpleCallback onCompleted) {
    if (!asyncOperation) return nullptr;  // the load was refused, and that has been logged
    return std::make_shared<AsyncOperationTweenCase>(std::move(asyncOperation))
        ->OnComplete(std::move(onCompleted))
        ->Start(TweenTiming::Endless(0, true, UpdateMethod::Update));
}

}  // namespace Varnholt::Framework::Core::SystemTweenCases
