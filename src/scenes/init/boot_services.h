// The components that the boot scene makes for the whole run. They wake with the scene, before any module has started
// and before the save is loaded.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// Whatever is on or under the start-up root survives scene loads.
void AddBootServices(SceneObject& root);

}  // namespace Varnholt
