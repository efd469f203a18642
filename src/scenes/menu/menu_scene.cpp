/*
 * Assembles the whole menu scene in one pass: camera, canvas, home screen, panels, pages, reward
 * flights and finally the services with the MenuController. The HomeScreen value is the thread
 * between the steps. BuildHomeScreen fills most of it, the panels hang their tiles on its columns
 * and add the piggy bank's flight target, and BuildRewardFlights then reads the targets.
 */
#include "scenes/menu/menu_scene.h"

#include "engine/render/camera.h"
#include "game/flow/menu_controller.h"
#include "presentation/effects/particles/particles_controller.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/economy/add_lives_panel.h"
#include "scenes/economy/claim_popup.h"
#include "scenes/economy/reward_flights.h"
#include "scenes/floating_text/floating_text.h"
#include "scenes/menu/home_screen.h"
#include "scenes/menu/no_ads_page.h"
#include "scenes/menu/theme_panel.h"
#include "scenes/menu/variation_popup.h"
#include "scenes/offers/daily_panel.h"
#include "scenes/offers/piggy_bank.h"
#include "scenes/overlay/overlay_panel.h"
#include "scenes/panels/panel_frame.h"
#include "scenes/panels/settings_panel.h"
#include "scenes/power_ups/power_ups.h"
#include "scenes/store/store_page.h"

namespace Varnholt {
namespace {

void BuildCamera() {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 0, -10});
    camera.AddComponent<Camera>()->SetBackgroundGradient(kit::kSkyTop, kit::kSkyBottom);
}

// Each feature adds its panel, and its tile to one of the home screen's columns.
void BuildPanels(SceneObject& panels, HomeScreen& home) {
    BuildMenuSettingsPanel(panels, home.settingsButton);
    BuildDailyPanel(panels, *home.leftTiles);
    home.flightTargets.piggy = BuildPiggyBankPanel(panels, *home.rightTiles);
    BuildThemePanel(panels, *home.leftTiles);
    BuildVariationPopup(panels, *home.leftTiles);
}

void BuildPages(SceneObject& canvas) {
    BuildNoAdsPage(canvas);
    BuildAddLivesPanel(canvas);
    BuildStorePage(canvas, EnumUtilsContainer::Scenes::MAIN_SCENE);
    BuildClaimPopup(canvas);
    BuildOverlayPanel(canvas);
}

}  // namespace

void BuildMenuScene() {
    BuildCamera();

    SceneObject& canvas = kit::RootCanvas("UI");
    // Added before the home screen and the other pages, which expect their canvas to be the
    // UIController's object.
    const auto uiController = canvas.AddComponent<UIController>();
    HomeScreen home = BuildHomeScreen(canvas);
    // The lambda holds home by reference, because BuildPanels writes flightTargets.piggy into it.
    // That has to happen before BuildRewardFlights below; with a copy, the new target would be
    // lost.
    BuildPanelHost(canvas, [&home](SceneObject& panels) { BuildPanels(panels, home); });
    BuildPages(canvas);
    BuildRewardFlights(canvas, home.flightTargets);

    // Last, because it shows the home screen as it wakes.
    SceneObject& services = SceneObject::Create("Menu Controller");
    services.AddComponent<ParticlesController>();
    BuildFloatingText(services);
    BuildPowerUps(services);
    services.AddComponent<MenuController>()->uiController = uiController;
}

}  // namespace Varnholt
