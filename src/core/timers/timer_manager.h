// Named wall-clock timers, ticked every frame. They outlive scenes: an owner cancels its timer when it goes.
#pragma once

#include "core/timers/timer.h"

namespace Varnholt::Framework::Core {

class TimerManager {
public:
    // Replaces a timer of the same id without calling its callbacks. Returns the id, a new GUID when none is given.
    static std::string CreateTimer(TimeSpan duration, Action onComplete = {}, Timer::TickCallback onTick = {},
                                   std::string id = {}, std::string group = {}, TimerMode mode = TimerMode::Countdown);

    // Unknown ids are ignored.
    static void Cancel(std::string_view id);
    static void Pause(std::string_view id);
    static void Resume(std::string_view id);
    static bool IsRunning(std::string_view id);
};

}  // namespace Varnholt::Framework::Core
