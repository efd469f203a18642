// Hands the consent tasks of its object to the loading sequence and, when all have finished, starts the services of
// its object that were waiting for them.
#pragma once

#include "core/consent/sdk_behavior.h"

namespace Varnholt::Framework::Core {

class SDKInitializer final : public Component {
public:
    void Init();
    // Only the first call tells the services.
    void OnTasksCompleted();

private:
    Routine WaitForTasks();
    bool AreTasksFinished() const;

    std::vector<Ref<SDKBehavior>> behaviors;
    std::vector<Ref<SDKTaskBehavior>> tasksBehaviors;
    bool isCompleted = false;
};

}  // namespace Varnholt::Framework::Core
