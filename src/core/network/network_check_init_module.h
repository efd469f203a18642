// Starts the connection watchdog, when it has a canvas to show and an address to probe.
#pragma once

#include "core/modules/init_module.h"
#include "core/network/network_check_popup.h"
#include "engine/scene/template.h"

namespace Varnholt::Framework::Core {

struct NetworkCheckInitModule final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Network Check", false, 0};

    Template<NetworkCheckPopup> popupTemplate;
    std::string probeUrl;

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override;
};

}  // namespace Varnholt::Framework::Core
