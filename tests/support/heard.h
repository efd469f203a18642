// What the running test application has played and vibrated.
#pragma once

#include "engine/app/device.h"
#include "platform/headless/recording_audio_out.h"
#include "platform/headless/recording_vibrator.h"

namespace test {

inline platform::RecordingAudioOut& Speaker() {
    return dynamic_cast<platform::RecordingAudioOut&>(*engine::Device().audioOut);
}

inline platform::RecordingVibrator& Motor() {
    return dynamic_cast<platform::RecordingVibrator&>(*engine::Device().vibrator);
}

}  // namespace test
