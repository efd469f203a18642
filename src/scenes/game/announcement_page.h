// The page that presents a newly unlocked power-up, over the win screen. A tap anywhere, or on "Close", goes on.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// A page: the canvas is the UIController's object.
void BuildAnnouncementPage(SceneObject& canvas);

}  // namespace Varnholt
