/*
 * Init gathers both kinds of component and queues the tasks, then a routine polls them once a
 * frame until it can tell the services.
 */
#include "core/consent/sdk_initializer.h"

#include <algorithm>

#include "core/startup/game_loading.h"

namespace Varnholt::Framework::Core {

void SDKInitializer::Init() {
    isCompleted = false;
    behaviors = Object().GetComponents<SDKBehavior>();
    for (const auto& behavior : behaviors) behavior->Init();

    tasksBehaviors = Object().GetComponents<SDKTaskBehavior>();
    for (const auto& behavior : tasksBehaviors) {
        behavior->Init(*this);
        GameLoading::AddTask(behavior->Task());
    }
    StartRoutine(WaitForTasks());
}

void SDKInitializer::OnTasksCompleted() {
    // The flag is set before the loop, so a service that calls back into this method does not
    // start the round again.
    if (std::exchange(isCompleted, true)) return;
    for (const auto& behavior : behaviors) behavior->OnUserConsentReceived();
}

Routine SDKInitializer::WaitForTasks() {
    do {
        co_await NextFrame();
    } while (!AreTasksFinished());
    OnTasksCompleted();
}

bool SDKInitializer::AreTasksFinished() const {
    // A behavior that is gone counts as finished, or the wait would never end.
    return std::ranges::all_of(tasksBehaviors,
                               [](const auto& behavior) { return !behavior || behavior->Task()->IsFinished(); });
}

}  // namespace Varnholt::Framework::Core
