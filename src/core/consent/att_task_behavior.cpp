/*
 * Provides a start-up task that ends as skipped as soon as it is activated. Init stores it in the
 * base class's task, where SDKInitializer fetches it right afterwards; isATTEnabled changes only
 * the line that is logged.
 */
#include "core/consent/att_task_behavior.h"

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

class ATTTaskBehavior::ATTLoadingTask final : public LoadingTask {
public:
    explicit ATTLoadingTask(Ref<ATTTaskBehavior> behavior) : behavior(behavior) {}

private:
    void OnTaskActivated() override {
        Log::Info(behavior->isATTEnabled ? "[Loading] ATT package has not been imported. Skipping task."
                                         : "[Loading]: ATT is disabled, skipping task.");
        CompleteTask(CompleteStatus::Skipped);
    }

    Ref<ATTTaskBehavior> behavior;
};

void ATTTaskBehavior::Init(SDKInitializer& /*initializer*/) {
    task = std::make_shared<ATTLoadingTask>(this);
}

}  // namespace Varnholt::Framework::Core
