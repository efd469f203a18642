// The store's bundles that are paid for with coins. Each price button is named "Bundle:" and its entry's id.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// Three tiles to a line, in one child of the list.
void BuildCoinBundles(SceneObject& list, Vec2 tileSize, float gap);

}  // namespace Varnholt
