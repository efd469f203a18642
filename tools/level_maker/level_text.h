// A level's file, laid out for people: the settings on top, then one arrow to a line.
#pragma once

#include <string>

#include "game/level/level_data.h"

namespace level_maker {

std::string LevelText(const Varnholt::LevelData& level);

}  // namespace level_maker
