// Whether the developer panel exists, as the settings decide at start-up.
#pragma once

#include <memory>

#include "core/modules/init_module.h"
#include "engine/base/event.h"

namespace Varnholt {

struct DevPanelSettings {
    bool isEnabled = true;
};
BOOST_DESCRIBE_STRUCT(DevPanelSettings, (), (isEnabled))

class DevPanelEnabler {
public:
    static inline StaticEvent<bool> StateChanged;

    static bool IsActive();  // false until settings are linked
    static void LinkSettings(std::shared_ptr<const DevPanelSettings> settings);
    // Passes a change of the linked settings on to the panels.
    static void UpdateState();
    static void UnloadStatic();
};

class DevPanelInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Dev Panel"};

    std::shared_ptr<DevPanelSettings> settings;

    const std::shared_ptr<DevPanelSettings>& Settings() const { return settings; }

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override;
};

}  // namespace Varnholt
