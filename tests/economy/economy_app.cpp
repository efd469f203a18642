/*
 * Starts the services the economy needs and puts one screen over them, so that a test can drive
 * counters, panels and buttons without the whole game. The services start in the constructor and
 * again through the launch callback, which is how a test carries on after ComeBackAfter. The
 * screen is a separate step: the counters and flights are set by BuildScreen, and a restart alone
 * does not build it again.
 */
#include "economy_app.h"

#include <algorithm>

#include "core/remote_config/remote_config_controller.h"
#include "core/save/save_controller.h"
#include "economy/currency/currency_init_module.h"
#include "economy/lives/lives_system_init_module.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/screen_query.h"
#include "presentation/audio/audio_init_module.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/economy/add_lives_panel.h"
#include "scenes/economy/claim_popup.h"
#include "scenes/economy/reward_flights.h"
#include "scenes/init/module_list.h"
#include "scenes/kit/surfaces.h"
#include "scenes/overlay/overlay_panel.h"
#include "services/analytics/analytics_controller.h"

namespace Varnholt {

EconomyApp::EconomyApp(std::string remoteConfig, test::TestOptions options)
    : TestApp(std::move(options)), remoteConfig(std::move(remoteConfig)) {
    StartServices();
    // The base is constructed before this callback is set, so the first start is made by hand
    // above. `this->` is needed, as plain `options` names the parameter that was moved from.
    this->options.onLaunch = [this] { StartServices(); };
}

void EconomyApp::StartServices() {
    EventSystem::Start();
    SaveController::Init(0);
    if (!remoteConfig.empty()) RemoteConfigController::Init(remoteConfig);
    SceneObject& services = SceneObject::Create("Services");
    services.KeepAcrossLoads();
    services.AddComponent<Tween>()->Init(8, 8, 8);

    const ProjectInitSettings modules = BuildModuleList();
    modules.GetModule<AudioInitModule>()->CreateComponent();
    modules.GetModule<CurrencyInitModule>()->CreateComponent();
    modules.GetModule<LivesSystemInitModule>()->CreateComponent();

    AnalyticsController::EventFired.Add([this](AnalyticsEventType, const AnalyticsRecord& record) {
        const auto* change = dynamic_cast<const AnalyticsCurrencyData*>(record.get());
        // Records of another kind cast to null and are skipped. The list is not cleared here, so
        // it runs on across launches.
        if (change) reported.emplace_back(change->Source, change->CurrenciesDelta.at(CurrencyType::Coins));
    });
}

void EconomyApp::ComeBackAfter(double seconds) {
    SaveController::Save();
    Restart(seconds);
}

void EconomyApp::BuildScreen(bool withFlights, const std::function<void(SceneObject&)>& addMore) {
    Ref<UIController> controller;
    {
        // The scope closes before the controller is initialised, so Init and InitPages find the
        // whole canvas, with whatever `addMore` put there.
        const BuildScope scope;
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject& canvas = kit::RootCanvas("Canvas");
        controller = canvas.AddComponent<UIController>();
        kit::Backdrop(canvas);
        coinCounter = BuildCoinCounter(canvas);
        livesIndicator = BuildLivesIndicator(canvas);
        BuildAddLivesPanel(canvas);
        BuildClaimPopup(canvas);
        BuildOverlayPanel(canvas);
        if (withFlights) flights = BuildRewardFlights(canvas, {coinCounter->icon->Object(), livesIndicator->Object()});
        if (addMore) addMore(canvas);
    }
    controller->Init();
    controller->InitPages();
    Step(2);
}

void EconomyApp::TapButton(std::string_view name) {
    // Kept in a named vector because `found` points into it; HasButton needs no such copy, since
    // it takes just a number from the list.
    const std::vector<ReachableControl> controls = ReachableControls();
    const auto found = std::ranges::find(controls, name, &ReachableControl::name);
    if (found == controls.end()) throw std::runtime_error("No button " + std::string(name));
    Tap(found->point);
}

bool EconomyApp::HasButton(std::string_view name) {
    return std::ranges::count(ReachableControls(), name, &ReachableControl::name) > 0;
}

}  // namespace Varnholt
