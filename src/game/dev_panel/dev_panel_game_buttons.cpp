// What each button does.
#include "game/dev_panel/dev_panel_game_buttons.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/dev_panel/dev_panel.h"
#include "game/flow/active_session.h"
#include "game/flow/game_consts.h"
#include "game/flow/game_controller.h"
#include "presentation/ui/overlay.h"

namespace Varnholt {
namespace {

// Costs no life, reports nothing to analytics, and plays no transition.
void JumpLevels(int step) {
    ActiveSession& session = ActiveSession::Current();
    // Must precede SetLevelIndex: it resets the board and marks as completed the level that the
    // save still points at, even on a step back.
    session.OnLevelCompleted();
    // From level 0 a step back gives -1, raised to 0, so the first level loads again.
    session.SetLevelIndex(std::max(session.DisplayLevelIndex() + step, 0));
    Overlay::Show(GameConsts::kOverlayFade,
                  [] { GameController::Unload([] { Scenes::Load(GameConsts::SCENE_GAME); }); });
}

}  // namespace

void DevPanelGameButtons::OnCreate() {
    Bind(*nextLevelButton, [] { JumpLevels(1); });
    Bind(*prevLevelButton, [] { JumpLevels(-1); });
    Bind(*failLevelButton, [] { GameController::GameOver(true, 0); });
    Bind(*completeLevelButton, GameController::GameComplete);
}

void DevPanelGameButtons::Bind(Button& button, Action action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        action();
        // Folds the buttons as soon as the action returns; a jump's fade and scene load may still
        // be under way.
        devPanel->DisablePanel();
    });
}

}  // namespace Varnholt
