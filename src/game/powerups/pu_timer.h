// The running time of a power-up's effect, in game time.
#pragma once

#include <string>

#include "presentation/tween/tween_case.h"
#include "presentation/values/callbacks.h"

namespace Varnholt {

class PUTimer {
public:
    // Starts at once. A timer that is destroyed never completes.
    PUTimer(float duration, SimpleCallback onCompleted);
    PUTimer(const PUTimer&) = delete;
    ~PUTimer() { Disable(); }

    double StartTime() const { return startTime; }
    float State() const;          // from 0 to 1
    std::string Seconds() const;  // the time left, rounded
    bool IsActive() const { return isActive; }

    void Pause() { delayTweenCase->Pause(); }
    void Resume() { delayTweenCase->Resume(); }
    // Calls back at once when the timer is over already.
    void OnCompleted(SimpleCallback onCompleted);
    // Stops it without its callbacks.
    void Disable();

private:
    float duration;
    double startTime;
    TweenCasePtr delayTweenCase;
    bool isActive = true;
};

}  // namespace Varnholt
