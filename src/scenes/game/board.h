// The board of the Game scene with its camera, its input and the feedback on moves.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace engine {
class Camera;
}

namespace Varnholt {

class GridManager;
class MoveSystem;
class ZoomController;

struct BoardParts {
    Ref<GridManager> gridManager;
    Ref<ZoomController> zoomController;
    Ref<Camera> camera;
};

// Puts the board and the input components on the game controller's object. Also makes the main camera, which paints
// the sky: the HUD needs no backdrop.
BoardParts BuildBoard(SceneObject& controller);

// The stars or the move count, centred from 170 to 310 below the top of its parent.
Ref<MoveSystem> BuildMoveDisplay(SceneObject& hud);

}  // namespace Varnholt
