// A cell of the board: x counts columns from the left, y counts rows from the bottom.
#pragma once

#include "engine/base/math.h"
#include "varnholt.h"

namespace Varnholt {

using GridCell = Vec2Int;

}  // namespace Varnholt
