// Starting the menu, and starting a level from it.
#include "game/flow/menu_controller.h"

#include "economy/lives/lives_system.h"
#include "economy/lives/ui_add_lives_panel.h"
#include "engine/motion/tween.h"
#include "game/flow/active_session.h"
#include "game/flow/game_consts.h"
#include "game/flow/game_data.h"
#include "game/menu/ui_main_menu.h"
#include "game/powerups/pu_controller.h"
#include "presentation/effects/floating/floating_text_controller.h"
#include "presentation/effects/particles/particles_controller.h"
#include "presentation/ui/overlay.h"
#include "presentation/ui/ui_controller.h"
#include "shell/transition/scene_transition_manager.h"

namespace Varnholt {
namespace {

// Infinite mode counts as having a life even when the stored count is 0.
bool CanPlay() {
    return LivesSystem::Lives() > 0 || LivesSystem::InfiniteMode();
}

}  // namespace

void MenuController::OnPlayButtonClicked() {
    OnMapLevelClicked(ActiveSession::Current().MaxReachedLevelIndex());
}

void MenuController::StopTweensAndPlay() {
    // Without a life the player stays in the menu, whose items must not freeze halfway.
    if (CanPlay()) motion::KillAll();
    // KillAll has to come first. After this call it would also stop whatever motion the start of
    // the level has set going.
    OnPlayButtonClicked();
}

void MenuController::OnMapLevelClicked(int levelID) {
    if (CanPlay()) return LoadGame(levelID);
    // The panel answers later, so the lambda keeps its own copy of levelID. A false answer loads
    // nothing and leaves the player in the menu.
    UIAddLivesPanel::Show([levelID](bool isLifeReceived) {
        if (isLifeReceived) LoadGame(levelID);
    });
}

void MenuController::LoadGame(int levelID) {
    // Set before the scene load is requested, so the game scene finds the chosen level. Lives are
    // not checked here; that is left to OnMapLevelClicked.
    ActiveSession::Current().SetLevelIndex(levelID);
    const auto load = [] { SceneTransitionManager::Instance()->LoadLevel(GameConsts::SCENE_GAME, 0); };
    Overlay::Show(GameConsts::kOverlayFade, load, true);
}

void MenuController::Unload(const SimpleCallback& onUnloaded) {
    if (onUnloaded) onUnloaded();
}

void MenuController::OnCreate() {
    GameData::Required();
    uiController->Init();
    GetComponent<ParticlesController>()->Init();
    GetComponent<FloatingTextController>()->Init();
    GetComponent<PUController>()->Init();
    // The pages come after the particle, floating-text and power-up controllers, and the main menu
    // is shown last, so a page can rely on all of them when it opens.
    uiController->InitPages();
    UIController::ShowPage<UIMainMenu>();
}

}  // namespace Varnholt
