// The two kinds of component that the consent starter looks for on its object.
#pragma once

#include "core/startup/loading_task.h"
#include "engine/scene/component.h"

namespace Varnholt::Framework::Core {

class SDKInitializer;

// A service that may start only once the player's consent has been dealt with.
class SDKBehavior : public Component {
public:
    virtual void Init() {}
    // Called once, after the last consent task, whatever the player chose.
    virtual void OnUserConsentReceived() = 0;
};

// A question of consent, asked as a start-up task.
class SDKTaskBehavior : public Component {
public:
    // Creates the task.
    virtual void Init(SDKInitializer& initializer) = 0;
    const std::shared_ptr<LoadingTask>& Task() const { return task; }

protected:
    std::shared_ptr<LoadingTask> task;
};

}  // namespace Varnholt::Framework::Core
