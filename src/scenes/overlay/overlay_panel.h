// The cover that Overlay::Show fades in before a scene change.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// `canvas` is the UIController's object.
void BuildOverlayPanel(SceneObject& canvas);

}  // namespace Varnholt
