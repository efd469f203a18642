// The seven days of the daily ladder, and their tile on the home screen.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

void BuildDailyPanel(SceneObject& panels, SceneObject& tiles);

}  // namespace Varnholt
