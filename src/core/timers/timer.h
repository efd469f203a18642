// One timer on the device's UTC clock.
#pragma once

#include "engine/base/event.h"
#include "engine/serial/date_time.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

enum class TimerMode {
    Countdown,  // ticks report the time left
    CountUp,    // ticks report the time since the start
};

class Timer {
public:
    using TickCallback = std::function<void(TimeSpan)>;

    Timer(std::string id, std::string group, TimeSpan duration, TimerMode mode, Action onComplete, TickCallback onTick);

    const std::string& Id() const { return id; }
    const std::string& Group() const { return group; }
    bool Paused() const { return paused; }

    // A pause silences the timer; its end does not move.
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    // True when the timer ended in this call.
    bool Update(DateTime now);

private:
    std::string id;
    std::string group;
    bool paused = false;
    Action onComplete;
    TickCallback onTick;
    TimerMode mode;
    TimeSpan target;
    DateTime startUtc;
    DateTime endUtc;
};

}  // namespace Varnholt::Framework::Core
