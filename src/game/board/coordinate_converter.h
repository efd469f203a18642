// Between grid cells, the world and the screen. A cell is one world unit, and cell (0, 0) lies at the origin.
#pragma once

#include "engine/base/ref.h"
#include "game/level/grid_cell.h"

namespace engine {
class Camera;
}

namespace Varnholt {

enum class GameRenderMode { LineRenderer2D };

class ICoordinateConverter {
public:
    virtual ~ICoordinateConverter() = default;

    virtual Vec3 GridToWorld(GridCell cell) const = 0;
    // The nearest cell; halves go to the even neighbour.
    virtual GridCell WorldToGrid(Vec3 world) const = 0;
    virtual GridCell ScreenToGrid(Vec2 screen) const = 0;
};

class CoordinateConverter final : public ICoordinateConverter {
public:
    // What a screen position gives when there is no camera, or its ray misses the plane.
    static constexpr GridCell NoCell{-1, -1};

    CoordinateConverter(GameRenderMode renderMode, Ref<Camera> mainCamera)
        : renderMode(renderMode), mainCamera(mainCamera) {}

    GameRenderMode RenderMode() const { return renderMode; }

    Vec3 GridToWorld(GridCell cell) const override;
    GridCell WorldToGrid(Vec3 world) const override;
    GridCell ScreenToGrid(Vec2 screen) const override;
    // By where the camera's ray meets the horizontal plane through the origin.
    GridCell ScreenToGrid3D(Vec2 screen) const;

private:
    GameRenderMode renderMode;
    Ref<Camera> mainCamera;
};

}  // namespace Varnholt
