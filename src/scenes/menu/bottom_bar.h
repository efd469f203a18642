// The menu's bottom bar, with the tabs "Store", "Home" and "Skins".
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

SceneObject& BuildBottomBar(SceneObject& parent);

}  // namespace Varnholt
