// The piggy bank: what fills it in every scene, and its tile and panel in the menu.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// On the root that lives for the whole run.
void BuildLevelCompleteRewards(SceneObject& root);

// The tile goes to the top of its column. Returns its icon, to which the bank's coins fly.
SceneObject& BuildPiggyBankPanel(SceneObject& panels, SceneObject& tiles);

}  // namespace Varnholt
