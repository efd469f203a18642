// The phone's vibration motor, as its system service offers it. Every call may throw.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// Steps of the motor: how long each lasts in milliseconds, and how strong it is from 0 (off) to 255.
struct VibrationEffect {
    static constexpr int kNoRepeat = -1;

    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = kNoRepeat;  // the step from which it starts over

    static VibrationEffect CreateOneShot(std::int64_t milliseconds, int amplitude) {
        return {{milliseconds}, {amplitude}};
    }
    static VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes, int repeat) {
        return {std::move(timings), std::move(amplitudes), repeat};
    }

    bool operator==(const VibrationEffect&) const = default;
};

class Vibrator {
public:
    // Older systems know no effects: their motor is either on or off.
    static constexpr int kEffectsApiLevel = 26;

    virtual ~Vibrator() = default;

    // False on a device without the service.
    virtual bool IsAvailable() const = 0;
    virtual int ApiLevel() const = 0;

    virtual void Vibrate(const VibrationEffect& effect) = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<std::int64_t>& timings, int repeat) = 0;
};

}  // namespace platform
