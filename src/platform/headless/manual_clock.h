// A calendar clock that moves only when it is told to.
#pragma once

#include <atomic>
#include <cmath>

#include "platform/clock.h"

namespace platform {

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixMicroseconds) : start(unixMicroseconds) {}

    std::int64_t UnixMicroseconds() const override { return start + std::llround(elapsed * kMicrosecondsPerSecond); }
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffset; }

    void Set(std::int64_t unixMicroseconds) {
        start = unixMicroseconds;
        elapsed = 0;
    }
    // Backwards when negative.
    void Advance(double seconds) { elapsed += seconds; }
    void SetUtcOffset(int seconds) { utcOffset = seconds; }

private:
    std::atomic<std::int64_t> start;
    std::atomic<double> elapsed = 0;  // kept apart so that sixty frames make exactly one second
    std::atomic<int> utcOffset = 0;
};

}  // namespace platform
