// Gives a level's arrows their colours.
#pragma once

#include "game/level/level_data.h"

namespace level_maker {

// Arrows that touch, even by a corner, get different colours, and the colours cover about equal areas.
// `firstColor` varies which colour the most prominent arrow takes. False when the palette did not suffice.
bool Paint(Varnholt::LevelData& level, int firstColor);

}  // namespace level_maker
