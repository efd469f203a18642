// Turns seconds and intensities into the milliseconds and amplitudes of the vibrator service.
#include "presentation/haptics/android_haptic_wrapper.h"

#include "core/name_hash.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace Varnholt::Framework::Core {
namespace {

using platform::VibrationEffect;

// From 1 to 255: amplitude 0 would be a pause.
int Amplitude(float intensity) {
    // Intensity 0 gives 1, 0.5 gives 128 and 1 gives 255. Values outside 0 to 1 are clamped first.
    return FloorToInt(Clamp01(intensity) * 254 + 1);
}

std::int64_t Milliseconds(float seconds) {
    return FloorToInt(seconds * 1000);
}

}  // namespace

// Fills two parallel lists, a length and an amplitude for each step, with a pause wherever an
// event starts after the previous one ended. Two events of 0.25 s at full intensity, starting at 0
// and 0.5, give lengths 250, 250, 250 and amplitudes 255, 0, 255. An event that starts before the
// previous one ends gets no pause and simply follows it.
AndroidHapticPattern::AndroidHapticPattern(const HapticPattern& pattern) {
    float end = 0;
    for (const HapticEvent& event : pattern.Pattern) {
        if (end < event.StartTime) {
            Pattern.push_back(Milliseconds(event.StartTime - end));
            Amplitudes.push_back(0);
        }
        Pattern.push_back(Milliseconds(event.Duration));
        Amplitudes.push_back(Amplitude(event.Intensity));
        end = event.StartTime + event.Duration;
    }
}

void AndroidHapticWrapper::Init() {
    // Patterns registered before Init are lost here, so registration has to follow it, as in
    // Haptic::Init.
    registeredPatterns.clear();
    const auto connect = [this] {
        platform::Vibrator& vibrator = *Device().vibrator;
        // While this is null, both Play methods return without doing anything.
        vibrationService = vibrator.IsAvailable() ? &vibrator : nullptr;
        sdkVersion = vibrator.ApiLevel();
    };
    Try(connect, "Failed to Initialize haptic module!");
}

void AndroidHapticWrapper::Play(float duration, float intensity) {
    if (!vibrationService) return;
    const auto vibrate = [&] {
        if (HasEffects()) {
            vibrationService->Vibrate(VibrationEffect::CreateOneShot(Milliseconds(duration), Amplitude(intensity)));
        } else {
            // This call takes only a length, so the intensity has no effect here.
            vibrationService->Vibrate(Milliseconds(duration));
        }
    };
    Try(vibrate, "Failed to play haptic!");
}

void AndroidHapticWrapper::Play(const std::string& patternID) {
    const auto found = registeredPatterns.find(NameHash(patternID));
    if (found == registeredPatterns.end() || !vibrationService) return;
    const AndroidHapticPattern& pattern = found->second;
    const auto vibrate = [&] {
        if (HasEffects()) {
            vibrationService->Vibrate(
                VibrationEffect::CreateWaveform(pattern.Pattern, pattern.Amplitudes, VibrationEffect::kNoRepeat));
        } else {
            vibrationService->Vibrate(pattern.Pattern, VibrationEffect::kNoRepeat);
        }
    };
    Try(vibrate, fmt::format("Failed to play pattern with ID: {0}!", patternID));
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    // The conversion to milliseconds and amplitudes happens once, here, and only if the hash of
    // the ID is new.
    registeredPatterns.try_emplace(NameHash(pattern.ID), pattern);
}

bool AndroidHapticWrapper::HasEffects() const {
    // The version is read in Init and is 0 until then.
    return sdkVersion >= platform::Vibrator::kEffectsApiLevel;
}

}  // namespace Varnholt::Framework::Core
