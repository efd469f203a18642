// Vibration feedback, which the player's saved switch turns off as a whole.
#pragma once

#include "engine/base/event.h"
#include "presentation/haptics/haptic_data.h"

namespace Varnholt::Framework::Core {

class BaseHapticWrapper;

class Haptic {
public:
    static constexpr HapticData HAPTIC_LIGHT{0.14f, 0.4f};
    static constexpr HapticData HAPTIC_MEDIUM{0.14f, 0.6f};
    static constexpr HapticData HAPTIC_HARD{0.14f, 0.8f};
    static const HapticPattern PATTERN_LIGHT;

    static inline StaticEvent<bool> StateChanged;

    static void Init();
    static bool IsInitialized();
    // The back end stays.
    static void UnloadStatic();

    // Off until Init has read the save.
    static bool IsActive();
    static void SetIsActive(bool value);

    static void Play(const HapticData& hapticData);
    static void Play(float duration, float intensity);
    // A pattern plays only once it is registered.
    static void Play(const HapticPattern& pattern);
    static void Play(const std::string& patternID);
    static void RegisterPattern(const HapticPattern& hapticPattern);

    static bool VerboseLogging();
    static void SetVerboseLogging(bool value);
    static void EnableVerboseLogging() { SetVerboseLogging(true); }

    // Chosen on first use: one that drives the motor, one that only logs where there is no motor, and none on a
    // platform that offers no vibrator at all.
    static BaseHapticWrapper* GetPlatformWrapper();
};

}  // namespace Varnholt::Framework::Core
