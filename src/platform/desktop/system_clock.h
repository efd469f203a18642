// The operating system's clock and time zone.
#pragma once

#include <chrono>
#include <ctime>

#include "platform/clock.h"

namespace platform {

class SystemClock final : public Clock {
public:
    std::int64_t UnixMicroseconds() const override {
        using namespace std::chrono;
        // This clock follows the system time, so it can jump back when that is set.
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }

    int UtcOffsetSeconds(std::int64_t unixSeconds) const override {
        const std::time_t instant = unixSeconds;
        std::tm local{};
        // The offset belongs to the instant, not to today: Berlin gives 3600 in winter and 7200 in
        // summer. A failed conversion counts as UTC.
        return localtime_r(&instant, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
    }
};

}  // namespace platform
