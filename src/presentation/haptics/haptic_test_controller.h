// For trying the vibrations out on a device: bind each operation to a button.
#pragma once

#include "engine/scene/component.h"
#include "presentation/haptics/haptic.h"
#include "presentation/haptics/haptic_handler.h"

namespace Varnholt::Framework::Core {

class HapticTestController final : public Component {
public:
    HapticHandler longHapticHandler;

    void Play() { Haptic::Play(kFullPulse); }
    void PlayLong() { longHapticHandler.Play(); }
    void PlayLight() { Haptic::Play(Haptic::HAPTIC_LIGHT); }
    void PlayMedium() { Haptic::Play(Haptic::HAPTIC_MEDIUM); }
    void PlayHard() { Haptic::Play(Haptic::HAPTIC_HARD); }
    void PlayPattern() { Haptic::Play(Haptic::PATTERN_LIGHT); }

private:
    static constexpr HapticData kFullPulse{0.3f, 1};
};

}  // namespace Varnholt::Framework::Core
