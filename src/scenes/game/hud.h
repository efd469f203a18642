// What surrounds the board during play. The bottom of its safe area is the power-up bar's.
#pragma once

#include "game/screens/ui_game.h"

namespace Varnholt {

class MoveSystem;

struct HudParts {
    Ref<UIGame> page;
    Ref<MoveSystem> moveSystem;
};

// A page: the canvas is the UIController's object.
HudParts BuildHud(SceneObject& canvas);

}  // namespace Varnholt
