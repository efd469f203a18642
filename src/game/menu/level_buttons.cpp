/*
 * Hooks two buttons of the level to their actions: one requests the settings panel and pauses the
 * level's timer, the other saves and loads the menu from a callback given to the overlay.
 */
#include "game/menu/level_buttons.h"

#include "core/save/save_controller.h"
#include "core/timers/gameplay_timer.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/button.h"
#include "game/flow/game_consts.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/ui/overlay.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt {

void SettingButton::OnStart() {
    SettingBtm = GetComponent<Button>();
    SettingBtm->onClick.Add(this, &SettingButton::OpenSettingScreen);
    // A level may have no timer. Then gameStarted stays false and opening the settings pauses
    // nothing.
    if (GameplayTimer* timer = LevelController::GameplayTimer()) {
        timer->OnTimerStart.Add(this, [this] { gameStarted = true; });
    }
}

void SettingButton::OpenSettingScreen() {
    UIPanelManager::Request(Panel::SETTING_SCREEN, true);
    GameplayTimer* timer = LevelController::GameplayTimer();
    // A timer that has not started yet is left alone.
    if (gameStarted && timer) timer->Pause(LevelController::kDefaultPauseReason);
}

void MenuButton::OnCreate() {
    if (!SceneUtils::DoesSceneExist(GameConsts::SCENE_MENU)) return Object().Destroy();
    GetComponent<Button>()->onClick.Add(this, &MenuButton::OnButtonClicked);
}

void MenuButton::OnButtonClicked() {
    AudioController::PlayButtonSound();
    Overlay::Show(GameConsts::kOverlayFade, [] {
        // The save comes before the load, so that it is made while the level is still there.
        SaveController::Save(true, true);
        GameController::LoadMenu();
    });
}

}  // namespace Varnholt
