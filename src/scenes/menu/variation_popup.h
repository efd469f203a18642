// The choice among a level's boards, each a button "Variation", and its tile, "Boards", which shows only for a level
// that has several.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

void BuildVariationPopup(SceneObject& parent, SceneObject& tiles);

}  // namespace Varnholt
