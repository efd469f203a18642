// The Menu scene.
#pragma once

#include "varnholt.h"

namespace Varnholt {

void BuildMenuScene();

}  // namespace Varnholt
