// Starts the vibration service, after the save controller.
#pragma once

#include "core/modules/init_module.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt::Framework::Core {

struct HapticInitModule final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Haptic"};

    // False leaves the switch in Haptic as it stands; it doesn't turn logging off.
    bool verboseLogging = false;

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override {
        // Comes before Init, so that messages logged during Init already pass the check in
        // BaseHapticWrapper::Log.
        if (verboseLogging) Haptic::EnableVerboseLogging();
        Haptic::Init();
    }
};
BOOST_DESCRIBE_STRUCT(HapticInitModule, (), (verboseLogging))

}  // namespace Varnholt::Framework::Core
