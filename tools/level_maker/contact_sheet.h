// Pictures of many levels side by side, for judging the set by eye.
#pragma once

#include <span>
#include <string>

#include "game/level/level_data.h"

namespace level_maker {

// An SVG page, ten levels to a row, each captioned with its number, arrows and depth; hard levels have a gold frame.
std::string DrawContactSheet(std::span<const Varnholt::LevelData> levels, int firstNumber);

}  // namespace level_maker
