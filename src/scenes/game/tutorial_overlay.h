// The tutorials' dark layer and pointing hand.
#pragma once

#include "game/tutorial/tutorial_canvas_controller.h"

namespace Varnholt {

Ref<TutorialCanvasController> BuildTutorialOverlay(SceneObject& canvas);

}  // namespace Varnholt
