// The counters and a button that starts the next level.
#include "scenes/menu/menu_scene.h"

#include "engine/render/camera.h"
#include "game/flow/menu_controller.h"
#include "presentation/effects/particles/particles_controller.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/economy/add_lives_panel.h"
#include "scenes/economy/counters.h"
#include "scenes/floating_text/floating_text.h"
#include "scenes/kit/controls.h"
#include "scenes/overlay/overlay_panel.h"

namespace Varnholt {

using namespace kit;

void BuildMenuScene() {
    SceneObject::Create("Main Camera").AddComponent<Camera>()->SetBackgroundGradient(kSkyTop, kSkyBottom);

    SceneObject& canvas = RootCanvas("UI");
    const auto uiController = canvas.AddComponent<UIController>();
    BuildCoinCounter(canvas);
    BuildLivesIndicator(canvas);
    TextButton(canvas, "Play", "Play", Sized(kButtonSize)).button->onClick.Add(MenuController::OnPlayButtonClicked);
    BuildAddLivesPanel(canvas);
    BuildOverlayPanel(canvas);

    SceneObject& services = SceneObject::Create("Menu Controller");
    services.AddComponent<ParticlesController>();
    BuildFloatingText(services);
    services.AddComponent<MenuController>()->uiController = uiController;
}

}  // namespace Varnholt
