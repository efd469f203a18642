// The Game scene: the board, its pages and the controller that runs them.
#pragma once

#include "varnholt.h"

namespace Varnholt {

void BuildGameScene();

}  // namespace Varnholt
