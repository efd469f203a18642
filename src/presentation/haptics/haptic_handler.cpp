// The delay between plays and the rising intensity.
#include "presentation/haptics/haptic_handler.h"

#include "engine/base/time.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt::Framework::Core {

void HapticHandler::Play() {
    if (!advancedSettings) return Haptic::Play(duration, intensity);
    const double now = Time::Now();
    // A refused play leaves lastPlayedTime as it was, so the delay runs from the last accepted
    // play.
    if (static_cast<float>(now - lastPlayedTime) < minDelay) return;
    lastPlayedTime = now;
    Haptic::Play(duration, dynamicIntensity ? NextIntensity(now) : intensity);
}

float HapticHandler::NextIntensity(double now) {
    // With the defaults, a play after a pause gives 0.2, a repeat within a second 0.28, and the
    // tenth repeat in a row 1.
    currentIntensityStep = now > lastIntensityStepTime ? 0 : currentIntensityStep + 1;
    lastIntensityStepTime = now + intensityResetTime;
    return intensityRange.Lerp(InverseLerp(0, intensitySteps, currentIntensityStep));
}

}  // namespace Varnholt::Framework::Core
