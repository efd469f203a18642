// Unlike other pages this one leaves the board in view, so it doesn't call the base animations.
#include "game/screens/ui_game.h"

#include "economy/counters/currency_ui_panel_simple.h"
#include "game/flow/active_session.h"
#include "game/flow/level_controller.h"
#include "game/screens/level_panel.h"
#include "game/screens/timer_visualiser.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt {

void UIGame::Init() {
    coinsPanel->Init();
    messageBox.Init();
    NotchSaveArea::RegisterRectTransform(*safeAreaRectTransform);
    levelPanel->Init(ActiveSession::Current().DisplayLevelIndex());
    gameplayTimer->Init();
}

void UIGame::PlayShowAnimation() {
    if (Core::GameplayTimer* timer = LevelController::GameplayTimer()) gameplayTimer->Show(*timer);
    coinsPanel->Activate();
    UIController::OnPageOpened(this);
}

void UIGame::PlayHideAnimation() {
    if (LevelController::GameplayTimer()) gameplayTimer->Hide();
    coinsPanel->Disable();
    UIController::OnPageClosed(this);
}

}  // namespace Varnholt
