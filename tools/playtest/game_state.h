// All that the driver knows of this particular game. Nothing here changes it.
#pragma once

#include <optional>

#include "engine/serial/json_value.h"
#include "engine/ui/screen_query.h"

namespace playtest {

// The game's members of the answer to `state`; null for what does not exist at the moment.
engine::Json GameState();

// The controls and links that a tap would reach.
std::vector<engine::ReachableControl> Buttons();

// The centre of a board cell in screen pixels from the bottom left; nothing without a board or outside it.
std::optional<engine::Vec2> CellOnScreen(engine::Vec2Int cell);

}  // namespace playtest
