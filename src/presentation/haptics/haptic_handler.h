// How one object vibrates: optionally no more often than a minimum delay, and harder on quick repeats.
#pragma once

#include <limits>

#include "presentation/values/duo_types.h"

namespace Varnholt::Framework::Core {

class HapticHandler {
public:
    float duration = 0.1f;
    float intensity = 0;

    bool advancedSettings = false;  // switches on everything below
    float minDelay = 0;             // scaled seconds between accepted plays
    bool dynamicIntensity = false;
    DuoFloat intensityRange{0.2f, 1.0f};
    int intensitySteps = 10;
    float intensityResetTime = 1;

    void Play();

private:
    float NextIntensity(double now);

    double lastPlayedTime = std::numeric_limits<float>::lowest();
    int currentIntensityStep = 0;
    double lastIntensityStepTime = 0;
};

}  // namespace Varnholt::Framework::Core
