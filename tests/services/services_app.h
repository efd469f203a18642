// The start-up root with the save, tweens and sound running, and no scene: each test adds the service it is about.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "platform/headless/scripted_ad_network.h"
#include "platform/headless/scripted_services.h"
#include "support/test_app.h"
#include "varnholt.h"

namespace Varnholt {

class ServicesApp : public test::TestApp {
public:
    // The settings are merged over the shipped ones.
    explicit ServicesApp(std::string settings = "{}");

    // As when the player's consent has come.
    static void StartMonetization();
    // Also starts the providers.
    void StartProviders();

    // Throws when no such button can be reached.
    void TapButton(std::string_view name);
};

SceneObject& StartupRoot();

// One of the device's services as the headless platform made it: Scripted<ScriptedUpdates>(Device().updates).
template <class Headless, class Service>
Headless& Scripted(const std::unique_ptr<Service>& service) {
    return dynamic_cast<Headless&>(*service);
}

}  // namespace Varnholt
