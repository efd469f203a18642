// Looks that follow a page: something to do each time it is shown, and the pop with which its parts arrive.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

// For any object on a page.
void WhenPageShows(SceneObject& object, Action action);
// Grows from `startScale` with a slight overshoot, on unscaled time.
void PopInWithPage(SceneObject& object, float startScale = 0.8f, float delay = 0);

}  // namespace Varnholt
