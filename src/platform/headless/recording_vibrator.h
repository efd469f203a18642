// A vibration motor that only notes what it is asked to do.
#pragma once

#include <stdexcept>

#include "platform/vibrator.h"

namespace platform {

class RecordingVibrator final : public Vibrator {
public:
    bool IsAvailable() const override { return available; }
    int ApiLevel() const override { return apiLevel; }

    void Vibrate(const VibrationEffect& effect) override {
        if (failing) throw std::runtime_error("The vibrator service has died");
        played.push_back(effect);
    }
    void Vibrate(std::int64_t milliseconds) override { Vibrate(VibrationEffect{{milliseconds}, {}}); }
    void Vibrate(const std::vector<std::int64_t>& timings, int repeat) override {
        Vibrate(VibrationEffect{timings, {}, repeat});
    }

    bool available = true;
    bool failing = false;
    int apiLevel = kEffectsApiLevel;
    std::vector<VibrationEffect> played;  // the two older calls leave the amplitudes empty
};

}  // namespace platform
