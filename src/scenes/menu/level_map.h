// The menu's map: the coming levels as nodes along one winding arrow.
#pragma once

#include "engine/scene/template.h"
#include "game/level/level_data.h"
#include "scenes/kit/layout.h"

namespace Varnholt {

class StaticMapPanel;

// The current level sits on the place's bottom edge. The caller gives the panel its play button.
Ref<StaticMapPanel> BuildLevelMap(SceneObject& parent, const kit::Place& place);

Template<> MapNodeTemplate(LevelType type);

}  // namespace Varnholt
