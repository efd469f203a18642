// The vibration back end that drives the system's vibrator service.
#pragma once

#include <cstdint>
#include <map>

#include "presentation/haptics/haptic_wrappers.h"

namespace platform {
class Vibrator;
}

namespace Varnholt::Framework::Core {

struct AndroidHapticPattern {
    explicit AndroidHapticPattern(const HapticPattern& pattern);

    std::vector<std::int64_t> Pattern;  // milliseconds
    std::vector<int> Amplitudes;        // 0, a pause, to 255
};

class AndroidHapticWrapper final : public BaseHapticWrapper {
public:
    void Init() override;
    void Play(float duration, float intensity) override;
    void Play(const std::string& patternID) override;
    // The first pattern of an ID stays.
    void RegisterPattern(const HapticPattern& pattern) override;

private:
    bool HasEffects() const;

    std::map<std::int32_t, AndroidHapticPattern> registeredPatterns;
    platform::Vibrator* vibrationService = nullptr;
    int sdkVersion = 0;
};

}  // namespace Varnholt::Framework::Core
