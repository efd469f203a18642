// The level database as the game uses it: the level files, and the look of each type of level.
#pragma once

#include <memory>

#include "varnholt.h"

namespace Varnholt {

class LevelDatabase;

std::shared_ptr<LevelDatabase> BuildLevelDatabase();

}  // namespace Varnholt
