// A desktop has no vibration motor.
#pragma once

#include "platform/vibrator.h"

namespace platform {

class NoVibrator final : public Vibrator {
public:
    bool IsAvailable() const override { return false; }
    int ApiLevel() const override { return 0; }

    void Vibrate(const VibrationEffect&) override {}
    void Vibrate(std::int64_t) override {}
    void Vibrate(const std::vector<std::int64_t>&, int) override {}
};

}  // namespace platform
