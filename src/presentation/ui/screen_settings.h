// The start-up module that sets the frame rate and whether the screen may sleep.
#pragma once

#include "core/modules/init_module.h"

namespace Varnholt::Framework::Core {

struct ScreenSettings final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Screen Settings"};
    static constexpr int kNeverSleep = -1;

    enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };
    BOOST_DESCRIBE_NESTED_ENUM(AllowedFrameRates, Rate30, Rate60, Rate90, Rate120)

    bool setFrameRateAutomatically = false;  // to the display's, when that is known
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;  // stored only
    int sleepTimeout = kNeverSleep;                                      // any other value leaves it to the system

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override;
};
BOOST_DESCRIBE_STRUCT(ScreenSettings, (),
                      (setFrameRateAutomatically, defaultFrameRate, batterySaveFrameRate, sleepTimeout))

}  // namespace Varnholt::Framework::Core
