// One step of start-up that the loading screen waits for. Start-up goes on whatever its status.
#pragma once

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class LoadingTask : public Tracked {
public:
    enum class CompleteStatus { Skipped, Completed, Failed };

    Event<CompleteStatus> OnTaskCompleted;

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }
    CompleteStatus Status() const { return status; }

    // A task whose activation throws has failed.
    void Activate();
    // The first call wins.
    void CompleteTask(CompleteStatus result);

protected:
    virtual void OnTaskActivated() = 0;

private:
    bool isActive = false;
    bool isFinished = false;
    CompleteStatus status = CompleteStatus::Skipped;
};

}  // namespace Varnholt::Framework::Core
