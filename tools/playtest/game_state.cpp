#include "playtest/game_state.h"

namespace playtest {

using namespace engine;

Json GameState() {
    return Json::Object({
        {"level", Json()},
        {"coins", Json()},
        {"lives", Json()},
        {"movesLeft", Json()},
        {"board", Json()},
        {"powerUps", Json()},
        {"pages", Json()},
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
