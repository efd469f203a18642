// Starts the audio controller, after the save controller.
#pragma once

#include <optional>

#include "core/modules/init_module.h"
#include "engine/motion/animation_curve.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt::Framework::Core {

struct AudioInitModule final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Audio Controller", true, 0};

    // Left empty, it makes CreateComponent hand the controller a null pointer. When it is set, the
    // controller gets a pointer into this member rather than to a separate copy.
    std::optional<AudioClips> audioSettings;
    int audioSourcesPoolSize = 4;
    float maxDistance = 30;
    float spread = 180;
    // Falls in a straight line from 1 at 0 to 0 at 1, so halfway along it gives 0.5.
    AnimationCurve rolloffCurve = AnimationCurve::Linear(0, 1, 1, 0);

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override {
        AudioController::OverrideDefault3DAudioSettings(maxDistance, spread, rolloffCurve);
        AudioController::Init(audioSettings ? &*audioSettings : nullptr, audioSourcesPoolSize);
    }
};
BOOST_DESCRIBE_STRUCT(AudioInitModule, (), (audioSettings, audioSourcesPoolSize, maxDistance, spread, rolloffCurve))

}  // namespace Varnholt::Framework::Core
