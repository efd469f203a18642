// The theme panel and its tile, "Theme". The choices are "Theme:Colors" and so on, and "ApplyTheme" confirms.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

void BuildThemePanel(SceneObject& panels, SceneObject& tiles);

}  // namespace Varnholt
