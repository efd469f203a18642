// The offer to remove advertisements, with its cartoon.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// A page: the canvas is the UIController's object.
void BuildNoAdsPage(SceneObject& canvas);

}  // namespace Varnholt
