// The conversions.
#include "game/board/coordinate_converter.h"

#include "engine/render/camera.h"

namespace Varnholt {

// Cells and world units map one to one, and a screen position becomes a world point before
// WorldToGrid rounds it.
Vec3 CoordinateConverter::GridToWorld(GridCell cell) const {
    return Vec3(cell.x, cell.y, 0);
}

GridCell CoordinateConverter::WorldToGrid(Vec3 world) const {
    return {RoundToInt(world.x), RoundToInt(world.y)};
}

GridCell CoordinateConverter::ScreenToGrid(Vec2 screen) const {
    if (!mainCamera) return NoCell;
    return WorldToGrid(mainCamera->ScreenToWorldPoint(Vec3(screen, 0)));
}

GridCell CoordinateConverter::ScreenToGrid3D(Vec2 screen) const {
    if (!mainCamera) return NoCell;
    const Ray ray = mainCamera->ScreenPointToRay(screen);
    if (Approximately(ray.direction.y, 0)) return NoCell;
    // Solves origin.y + t × direction.y = 0 for t: height 10 and direction.y -0.5 give 20. A
    // negative t lies behind the camera.
    const float distance = -ray.origin.y / ray.direction.y;
    return distance > 0 ? WorldToGrid(ray.PointAt(distance)) : NoCell;
}

}  // namespace Varnholt
