// The tutorials' dark layer and pointing hand, and the tutorials themselves with their lines.
#pragma once

#include "game/tutorial/tutorial_canvas_controller.h"

namespace Varnholt {

Ref<TutorialCanvasController> BuildTutorialOverlay(SceneObject& canvas);
// On their own object under the parent, in the order in which they may take the screen.
void BuildTutorials(SceneObject& parent);

}  // namespace Varnholt
