// The power-ups' share of the game page: the bar of "PU:<PUType>" buttons along the bottom, and the freeze's frost.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

class PUUIController;

// Build it last: the banner of a selected power-up lies over the top bar.
Ref<PUUIController> BuildPowerUpBar(SceneObject& safeArea);
// Build it first, so that it lies under the rest of the page.
void BuildFrost(SceneObject& page);

}  // namespace Varnholt
