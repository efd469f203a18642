// The two popups that ask before a life is spent. Their buttons are "ConfirmQuit", "ConfirmReplay" and "Close".
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

void BuildQuitPages(SceneObject& canvas);

}  // namespace Varnholt
