// The boot scene: the start-up root, the loading screen and the sequence that leads from it to the first scene.
#pragma once

#include "varnholt.h"

namespace Varnholt {

void BuildInitScene();

}  // namespace Varnholt
