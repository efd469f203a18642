// The daily cap on a page's video reward. The game doesn't offer it, so it counts out of sight.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

class WatchAdsPower;

// Below the card. Each feature is counted on its own.
Ref<WatchAdsPower> BuildVideoCap(SceneObject& card, std::string feature);

}  // namespace Varnholt
