/*
 * Handles the replay and menu rows. A click first closes the settings panel, then leaves at once
 * or, with the level in progress, shows a popup whose answer either leaves or reopens the
 * settings.
 */
#include "shell/settings/settings_level_buttons.h"

#include "core/utils/scene_utils.h"
#include "game/flow/game_consts.h"
#include "game/flow/game_controller.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"
#include "game/screens/quit_popups.h"
#include "presentation/audio/audio_controller.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt::Framework {
namespace {

bool IsLevelInProgress() {
    const GameplayMove* moves = LevelController::GameplayMove();
    // A level that is only timed has no move counter.
    return moves ? moves->IsGameStarted() : GameController::IsGameActivated();
}

void LeaveSettings() {
    AudioController::PlayButtonSound();
    UIPanelManager::Request(Panel::SETTING_SCREEN, false);
}

SimpleBoolCallback OnAnswer(Action confirmed) {
    return [confirmed = std::move(confirmed)](bool isConfirmed) {
        if (isConfirmed) return confirmed();
        // LeaveSettings closed the panel before the question was asked, so a refusal has to
        // request it again.
        UIPanelManager::Request(Panel::SETTING_SCREEN, true);
    };
}

}  // namespace

void SettingReplayButton::Init() {
    Object().SetActive(SceneUtils::DoesSceneExist(GameConsts::SCENE_MENU));
}

void SettingReplayButton::OnClick() {
    LeaveSettings();
    if (!IsLevelInProgress()) {
        // A level not yet under way is loaded again without asking, after its moves are set.
        GameController::SetRemaningMoves();
        GameController::LoadGameGameScene();
        return;
    }
    // The popup takes two callbacks. This one does nothing on a refusal; only the one from
    // OnAnswer brings the settings back.
    const auto onReplay = [](bool isPressed) {
        if (isPressed) GameController::Replay();
    };
    UILevelQuitPopUpGameOver::Show(OnAnswer([] { GameController::Replay(); }), onReplay, false);
}

void SettingsMenuButton::Init() {
    Object().SetActive(SceneUtils::DoesSceneExist(GameConsts::SCENE_MENU));
}

void SettingsMenuButton::OnClick() {
    LeaveSettings();
    // Leaves through LoadMainScene, whereas a confirmed exit from a running level goes through
    // LoadMenu.
    if (!IsLevelInProgress()) return GameController::LoadMainScene();
    UILevelQuitPopUp::Show(OnAnswer([] { GameController::LoadMenu(); }));
}

}  // namespace Varnholt::Framework
