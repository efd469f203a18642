// The flat fit and the one in perspective.
#include "game/board/camera_fit.h"

#include <algorithm>

#include "engine/base/quaternion.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"

namespace Varnholt {
namespace {

// Centres the camera on the grid and chooses its view size or distance from the grid's dimensions.
// The flat mode fits width and height separately and takes the larger need, leaving room for the
// HUD. The perspective mode uses only the longer side, and ignores padding and margins.
constexpr Vec2 kCanvasSize{1080, 1920};  // the HUD's canvas is at least this large both ways
constexpr float kSmallestFreeFraction = 0.1f;
constexpr float kFlatDistance = 10;

constexpr float kFieldOfView = 60;
constexpr Vec3 kPerspectiveAngles{30, 45, 0};
constexpr float kDistancePerCell = 0.7f;
constexpr float kBaseDistance = 10;

}  // namespace

Bounds GridWorldBounds(GridCell gridSize) {
    // Cell centres run from 0 to size - 1, so 4 x 6 cells centre on (1.5, 2.5).
    return {Vec3(Vec2(gridSize - 1) / 2.f, 0), Vec3(gridSize, 0)};
}

float FreeViewFraction(const CameraFitSettings& settings) {
    const float canvasHeight = std::max(kCanvasSize.y, kCanvasSize.x / Screen::Aspect());
    // The floor keeps a large margin from making the divisor in FittedOrthoSize zero or negative.
    return std::max(1 - 2 * settings.hudMargin / canvasHeight, kSmallestFreeFraction);
}

float FittedOrthoSize(GridCell gridSize, const CameraFitSettings& settings) {
    const Vec2 padded = Vec2(gridSize) + settings.cameraPadding;
    // Orthographic size is half the view's height, so a width is divided by twice the aspect. A 5
    // x 5 board with padding 1 at aspect 0.5 needs 6 for its width but 3 for its height without
    // margins, and gets 6.
    const float forWidth = std::max(padded.x, settings.minCellsAcross) / (2 * Screen::Aspect());
    const float forHeight = padded.y / (2 * FreeViewFraction(settings));
    return std::max(forWidth, forHeight);
}

void FitCamera(Camera& camera, GridCell gridSize, const CameraFitSettings& settings) {
    const Vec3 center = GridWorldBounds(gridSize).center;
    if (settings.cameraMode == CameraMode::Orthographic2D) {
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(FittedOrthoSize(gridSize, settings));
        camera.Object().SetPosition(center - Vec3(0, 0, kFlatDistance));
        camera.Object().SetEulerAngles(Vec3(0));
    } else if (settings.cameraMode == CameraMode::Perspective3D) {
        const float distance = static_cast<float>(std::max(gridSize.x, gridSize.y)) * kDistancePerCell + kBaseDistance;
        camera.SetOrthographic(false);
        camera.SetFieldOfView(kFieldOfView);
        camera.Object().SetPosition(center + Quaternion::Euler(kPerspectiveAngles) * Vec3(0, 0, -distance));
        camera.LookAt(center);
    }
}

}  // namespace Varnholt
