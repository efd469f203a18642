/*
 * Gathers the game's current state into JSON and finds where a board cell appears on the screen.
 * `GameState` asks one helper for each larger part, and the helpers read the game's controllers
 * afresh on each call, keeping nothing between calls. Since a controller may not exist in the
 * current scene, each helper tests for its source before using it and otherwise gives null.
 */
#include "playtest/game_state.h"

#include "economy/currency/currency_controller.h"
#include "economy/lives/lives_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/arrow/arrow.h"
#include "game/board/grid_manager.h"
#include "game/flow/active_session.h"
#include "game/flow/game_consts.h"
#include "game/flow/game_data.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"
#include "game/level/level_data.h"
#include "game/powerups/pu_behavior.h"
#include "game/powerups/pu_controller.h"
#include "presentation/ui/ui_controller.h"
#include "shell/panels/ui_panel_manager.h"

namespace playtest {

using namespace Varnholt;

namespace {

bool IsInGameScene() {
    return Scenes::ActiveName() == GameConsts::SCENE_GAME;
}

Json LevelNumber() {
    if (!GameData::Data()) return {};
    // The indices count from 0 and players from 1, so index 4 is reported as 5. Outside the game
    // scene the number comes from the session.
    return (IsInGameScene() ? LevelController::DisplayedLevelIndex() : ActiveSession::Current().DisplayLevelIndex()) +
           1;
}

Json MovesLeft() {
    // Asked only in the game scene; elsewhere the null pointer becomes a null in the answer.
    const GameplayMove* moves = IsInGameScene() ? LevelController::GameplayMove() : nullptr;
    return moves ? Json(moves->CurrentMove()) : Json();
}

Json DisplayedPages() {
    const Ref<UIController> controller = UIController::Current();
    // Null means there is no controller, whereas an empty list means that it displays no page.
    if (!controller) return {};
    Json names = Json::Array();
    for (const Ref<UIPage>& page : controller->Pages()) {
        // The pointer is tested first because the list may hold empty entries. Dereferencing it
        // makes `typeid` give the page's actual class and not `UIPage`.
        if (page && page->IsPageDisplayed()) names.Append(PageName(typeid(*page)));
    }
    return names;
}

// Keeps the order of the cells and writes each as a pair, so (2, 5) becomes [2,5].
Json CellsState(const std::vector<GridCell>& cells) {
    Json list = Json::Array();
    for (const GridCell& cell : cells) list.Append(Json::Array({cell.x, cell.y}));
    return list;
}

Json BoardState() {
    const Ref<GridManager> board = GridManager::Instance();
    // A board can exist before it has a level, and the level is dereferenced below.
    if (!board || !board->CurrentLevel()) return {};
    Json arrows = Json::Array();
    for (const Ref<Arrow>& arrow : board->GetAllArrows()) arrows.Append(CellsState(arrow->RestingBody()));
    const LevelData& level = *board->CurrentLevel();
    return Json::Object({{"width", level.width}, {"height", level.height}, {"arrows", arrows}});
}

Json OpenPanel() {
    const Ref<UIPanelManager> manager = UIPanelManager::Instance();
    return manager && manager->IsPanelOpened() ? EnumName(manager->CurrentPanel()) : Json();
}

Json PowerUpStock() {
    // Becomes an object with the first entry, so without active power-ups the answer is null.
    Json stock;
    for (const Ref<PUBehavior>& powerUp : PUController::ActivePowerUps()) {
        const PUType type = powerUp->Settings().Type();
        stock.Set(EnumName(type), PUController::GetPUAmount(type));
    }
    return stock;
}

}  // namespace

Json GameState() {
    return Json::Object({
        {"level", LevelNumber()},
        {"coins", CurrencyController::IsInitialized() ? CurrencyController::Get(CurrencyType::Coins) : Json()},
        {"lives", LivesSystem::IsInitialized() ? LivesSystem::Lives() : Json()},
        {"movesLeft", MovesLeft()},
        {"board", BoardState()},
        {"powerUps", PowerUpStock()},
        {"pages", DisplayedPages()},
        {"panel", OpenPanel()},
    });
}

std::vector<ReachableControl> Buttons() {
    return ReachableControls();
}

std::optional<Vec2> CellOnScreen(Vec2Int cell) {
    const Ref<GridManager> board = GridManager::Instance();
    // The board must be known to exist before it is asked about the cell. The point found may
    // still lie off the screen, which `Driver::TapCell` checks for itself.
    if (!board || !board->IsInsideGrid(cell) || !board->mainCamera) return std::nullopt;
    return Vec2(board->mainCamera->WorldToScreenPoint(board->GetCoordinateConverter()->GridToWorld(cell)));
}

}  // namespace playtest
