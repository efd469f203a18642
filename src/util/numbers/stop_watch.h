// A stopwatch for timing code, and its reading as text.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "util/text/text.h"

namespace Varnholt::Framework {

class StopWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit StopWatch(std::function<Clock::time_point()> now = Clock::now) : now(std::move(now)) {}

    // Goes on from the time that has elapsed so far.
    void Start();
    void Stop();
    Clock::duration Elapsed() const;

private:
    std::function<Clock::time_point()> now;
    std::optional<Clock::time_point> runningSince;
    Clock::duration earlierRuns{};
};

namespace StopWatchExtension {

// Such as "1.5 seconds". The stopwatch runs on afterwards, and is not reset.
Text Passed(StopWatch& current);

}  // namespace StopWatchExtension
}  // namespace Varnholt::Framework
