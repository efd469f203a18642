// The device's calendar clock and time zone. The player can change both, so they may jump.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

class Clock {
public:
    virtual ~Clock() = default;

    // Since 1970-01-01 00:00 UTC. May be called from any thread.
    virtual std::int64_t UnixMicroseconds() const = 0;
    // How far local time is ahead of UTC at that instant.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

}  // namespace platform
