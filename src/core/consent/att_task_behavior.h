// The tasks that ask for permission to track the player. This platform has no such permission, so they are skipped.
#pragma once

#include "core/consent/sdk_behavior.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework::Core {

class ATTTaskBehavior final : public SDKTaskBehavior {
public:
    bool isATTEnabled = true;

    void Init(SDKInitializer& initializer) override;

private:
    class ATTLoadingTask;
};
BOOST_DESCRIBE_STRUCT(ATTTaskBehavior, (), (isATTEnabled))

// Waits for the answer about the advertising identifier, where a platform asks for one.
class IDFALoadingTask final : public LoadingTask {
public:
    void CheckStatus() {}

private:
    void OnTaskActivated() override { CompleteTask(CompleteStatus::Skipped); }
};

}  // namespace Varnholt::Framework::Core
