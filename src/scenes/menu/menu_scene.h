// The Menu scene: the home screen, and everything that opens over it.
#pragma once

#include "varnholt.h"

namespace Varnholt {

void BuildMenuScene();

}  // namespace Varnholt
