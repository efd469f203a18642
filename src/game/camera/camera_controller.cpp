/*
 * Scales the camera's offset from the target by the larger of two ratios, level width to view
 * width and level depth to view height, so the tighter axis decides.
 */
#include "game/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"

namespace Varnholt {

void CameraController::Reposition(Vec3 targetPosition, Vec3 levelSize) {
    const Camera& camera = *GetComponent<Camera>();
    const float distance = Distance(Object().Position(), targetPosition);
    const float viewHeight = 2 * distance * std::tan(camera.FieldOfView() * kDegToRad / 2);
    // With the camera on the target the ratios below would divide by zero.
    if (viewHeight <= 0) return;

    const float fit =
        std::max((levelSize.x + sideOffset) / (camera.Aspect() * viewHeight), (levelSize.z + yOffset) / viewHeight);
    Object().SetPosition(targetPosition + offset * fit);
}

}  // namespace Varnholt
