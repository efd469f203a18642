// Where the camera stands so that a whole board is in view and clear of the HUD, on the screen as it is now.
#pragma once

#include "engine/base/bounds.h"
#include "game/board/board_settings.h"
#include "game/level/grid_cell.h"

namespace engine {
class Camera;
}

namespace Varnholt {

Bounds GridWorldBounds(GridCell gridSize);
// The share of the screen's height that lies between the HUD's two margins.
float FreeViewFraction(const CameraFitSettings& settings);
float FittedOrthoSize(GridCell gridSize, const CameraFitSettings& settings);
void FitCamera(Camera& camera, GridCell gridSize, const CameraFitSettings& settings);

}  // namespace Varnholt
