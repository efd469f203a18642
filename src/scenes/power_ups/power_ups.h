// The power-up controller, with its database as the settings describe it.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// On the object of the scene's controller, which initialises it. The freeze is on the bar only with a countdown.
void BuildPowerUps(SceneObject& services, bool hasCountdown = false);

}  // namespace Varnholt
