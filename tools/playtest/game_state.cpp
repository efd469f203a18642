#include "playtest/game_state.h"

#include "economy/currency/currency_controller.h"
#include "economy/lives/lives_system.h"
#include "presentation/ui/ui_controller.h"

namespace playtest {

using namespace Varnholt;

namespace {

Json DisplayedPages() {
    const Ref<UIController> controller = UIController::Current();
    if (!controller) return {};
    Json names = Json::Array();
    for (const Ref<UIPage>& page : controller->Pages()) {
        if (page && page->IsPageDisplayed()) names.Append(PageName(typeid(*page)));
    }
    return names;
}

}  // namespace

Json GameState() {
    return Json::Object({
        {"level", Json()},
        {"coins", CurrencyController::IsInitialized() ? CurrencyController::Get(CurrencyType::Coins) : Json()},
        {"lives", LivesSystem::IsInitialized() ? LivesSystem::Lives() : Json()},
        {"movesLeft", Json()},
        {"board", Json()},
        {"powerUps", Json()},
        {"pages", DisplayedPages()},
        {"panel", Json()},
    });
}

std::vector<ReachableControl> Buttons() {
    return ReachableControls();
}

std::optional<Vec2> CellOnScreen(Vec2Int) {
    return std::nullopt;
}

}  // namespace playtest
