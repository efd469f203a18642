/*
 * Runs a start-up step's activation and records its result once, then tells the listeners.
 */
#include "core/startup/loading_task.h"

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

void LoadingTask::Activate() {
    isActive = true;
    try {
        OnTaskActivated();
    } catch (...) {
        Log::CurrentException();
        // Changes nothing if the task had already completed itself before it threw.
        CompleteTask(CompleteStatus::Failed);
    }
}

void LoadingTask::CompleteTask(CompleteStatus result) {
    if (isFinished) return;
    status = result;
    isFinished = true;
    OnTaskCompleted(result);
}

}  // namespace Varnholt::Framework::Core
