/*
 * Brings up the app that the service tests run in and gives them the steps they share. The
 * constructor passes StartRoot to TestApp as its launch hook, and StartupRoot later returns the
 * object that Initializer holds as its root. Monetization is not part of the launch:
 * StartProviders first calls StartMonetization and then waits for the ad modules. TapButton finds
 * a control by its name and taps the point where it can be reached.
 */
#include "services_app.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "core/startup/initializer.h"
#include "engine/app/settings.h"
#include "engine/ui/screen_query.h"
#include "presentation/audio/audio_init_module.h"
#include "presentation/haptics/haptic.h"
#include "presentation/tween/tween.h"
#include "scenes/init/system_message_canvas.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"
#include "services/monetization/monetization.h"

namespace Varnholt {
namespace {

void StartRoot() {
    SceneObject& root = SceneObject::Create("Initializer");
    const auto initializer = root.AddComponent<Initializer>();
    initializer->systemMessage = Instantiate([&](SceneObject*) { return BuildSystemMessage(root); });
    initializer->Init();
    SaveController::Init(0);
    root.AddComponent<Tween>()->Init(8, 8, 8);
    Settings::Read<AudioInitModule>("audio").CreateComponent();
    Haptic::Init();
}

}  // namespace

ServicesApp::ServicesApp(std::string settings) : TestApp({.settings = std::move(settings), .onLaunch = StartRoot}) {}

void ServicesApp::StartMonetization() {
    const auto settings = std::make_shared<MonetizationSettings>(Settings::Read<MonetizationSettings>("monetization"));
    // The ad settings are a section of their own and have to be attached before the two Init calls
    // below, which get the combined settings.
    settings->adsSettings = std::make_shared<AdsSettings>(Settings::Read<AdsSettings>("ads"));
    Monetization::Init(settings);
    AdsManager::Init(*settings);
}

void ServicesApp::StartProviders() {
    StartMonetization();
    const RoutineHandle starting = AdsManager::InitializeModules(false);
    // The handle turns false when the routine has ended. A failed assertion here leaves only this
    // function, so the test that called it goes on.
    ASSERT_TRUE(WaitUntil([&] { return !starting; }));
}

void ServicesApp::TapButton(std::string_view name) {
    Step();
    const std::vector<ReachableControl> controls = ReachableControls();
    // When several controls have the same name, the first in the list is tapped.
    const auto found = std::ranges::find(controls, name, &ReachableControl::name);
    if (found == controls.end()) throw std::runtime_error("No button " + std::string(name));
    Tap(found->point);
}

SceneObject& StartupRoot() {
    return *Initializer::RootObject();
}

}  // namespace Varnholt
