// Pages are drawn in the order they are built here, unless they have a sorting order of their own.
#include "scenes/game/game_scene.h"

#include "engine/app/settings.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "presentation/effects/particles/particles_controller.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/economy/add_lives_panel.h"
#include "scenes/economy/claim_popup.h"
#include "scenes/floating_text/floating_text.h"
#include "scenes/game/announcement_page.h"
#include "scenes/game/board.h"
#include "scenes/game/complete_page.h"
#include "scenes/game/developer_tools.h"
#include "scenes/game/failure_page.h"
#include "scenes/game/hud.h"
#include "scenes/game/quit_pages.h"
#include "scenes/game/tutorial_overlay.h"
#include "scenes/kit/layout.h"
#include "scenes/overlay/overlay_panel.h"
#include "scenes/panels/panel_frame.h"
#include "scenes/panels/settings_panel.h"
#include "scenes/power_ups/power_ups.h"
#include "scenes/power_ups/purchase_page.h"
#include "scenes/store/store_page.h"

namespace Varnholt {
namespace {

// Later pages cover earlier ones, so the order matters: the store, for one, must come after the
// failure page to open on top of it, and the overlay is last. The announcement page has a sorting
// order of its own and could stand anywhere. The condition goes to the failure page because its
// title and offers depend on it.
void BuildPages(SceneObject& canvas, GameConditionType condition) {
    BuildPowerUpPurchasePage(canvas);
    BuildCompletePage(canvas);
    BuildFailurePage(canvas, condition);
    // The host gets the function that builds the settings panel, not a finished panel.
    BuildPanelHost(canvas, BuildLevelSettingsPanel);
    BuildAnnouncementPage(canvas);
    BuildQuitPages(canvas);
    BuildAddLivesPanel(canvas);
    BuildStorePage(canvas, EnumUtilsContainer::Scenes::GAME_SCENE);
    BuildClaimPopup(canvas);
    BuildOverlayPanel(canvas);
}

// The UIController takes the pages over only a moment after the scene has started.
void HidePages(const SceneObject& canvas) {
    for (const Ref<UIPage>& page : canvas.GetComponentsInChildren<UIPage>(true)) {
        // Only the canvas is switched off and the object stays active, so the page's other
        // components aren't disabled with it. Each page must have its canvas on the same object.
        page->GetComponent<Canvas>()->SetEnabled(false);
    }
}

}  // namespace

void BuildGameScene() {
    GameConditionType condition = GameConditionType::Star;
    // Read once and then passed on, so that the power-ups, the failure page and the game
    // controller agree on what limits the level.
    Settings::ReadInto("game.GameConstrain", condition);

    SceneObject& services = SceneObject::Create("Game Controller");
    const BoardParts board = BuildBoard(services);
    services.AddComponent<LevelController>()->gridManager = board.gridManager;
    services.AddComponent<ParticlesController>();
    BuildFloatingText(services);
    BuildPowerUps(services, HasTimer(condition));

    SceneObject& canvas = kit::RootCanvas("UI");
    const auto uiController = canvas.AddComponent<UIController>();
    const HudParts hud = BuildHud(canvas);
    BuildPages(canvas, condition);
    // Has to follow the building of the pages, since it finds them under the canvas. The tutorial
    // overlay is added afterwards and so isn't touched.
    HidePages(canvas);
    services.AddComponent<TutorialController>()->tutorialCanvasController = BuildTutorialOverlay(canvas);
    BuildDeveloperTools();

    // Last, because it starts the level as it wakes.
    const auto controller = services.AddComponent<GameController>();
    // These are set after the component is added, so they must all be in place before it wakes.
    // They tie together what was built above: the board's zoom, and the HUD's move display and
    // level panel.
    controller->uiController = uiController;
    controller->GameConstrain = condition;
    controller->CameraCtrl = board.zoomController;
    controller->moveSystem = hud.moveSystem;
    controller->levelPanel = hud.page->levelPanel;
}

}  // namespace Varnholt
