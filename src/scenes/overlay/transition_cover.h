// The cover that hides every change of scene, with the manager that moves it.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

void BuildTransitionCover(SceneObject& root);

}  // namespace Varnholt
