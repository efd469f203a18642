// Puts the tween runner on the start-up root and registers the named easing curves.
#pragma once

#include "core/modules/init_module.h"
#include "presentation/tween/ease.h"

namespace Varnholt::Framework::Core {

struct TweenInitModule final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Tween", true, 800};

    std::vector<CustomEasingFunction> customEasingFunctions;
    int tweensUpdateCount = 300;
    int tweensFixedStepCount = 30;
    int tweensLateFrameCount = 0;
    bool verboseLogging = false;

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override;
};
BOOST_DESCRIBE_STRUCT(TweenInitModule, (),
                      (customEasingFunctions, tweensUpdateCount, tweensFixedStepCount, tweensLateFrameCount,
                       verboseLogging))

}  // namespace Varnholt::Framework::Core
