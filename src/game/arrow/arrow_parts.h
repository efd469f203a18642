// What an arrow, its body and its head know of each other. A path is cells from head to tail.
#pragma once

#include <span>

#include "engine/base/color.h"
#include "game/level/grid_cell.h"

namespace engine {
class SceneObject;
}

namespace Varnholt {

class IArrowInputHandler {
public:
    virtual ~IArrowInputHandler() = default;

    virtual bool IsMouseOver(Vec2 screenPosition) const = 0;
    virtual void MouseDown() = 0;
    virtual void MouseUp() = 0;
    virtual void OnArrowCollected() = 0;
};

class IArrowRenderer {
public:
    virtual ~IArrowRenderer() = default;

    virtual void Initialize(SceneObject& parent, std::span<const GridCell> path, Color color) = 0;
    virtual void UpdatePath(std::span<const GridCell> path) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void ShowHint() = 0;
    virtual void ShowPreview(std::span<const GridCell> previewPath) = 0;
    virtual void HidePreview() = 0;
    virtual void OnClickBlocked() = 0;
    virtual void Destroy() = 0;
    virtual SceneObject& GetRootObject() const = 0;

    // These two draw the last path in motion, between its cells; the touch targets stay where they are.
    // That fraction of the line, from the tail.
    virtual void ShowGrown(float fraction) = 0;
    // The line moved that many world units along itself, and straight on past its head.
    virtual void ShowAdvanced(float distance) = 0;
};

// Takes the touches that land on an arrow's colliders.
class IClickableObjectRenderer {
public:
    virtual ~IClickableObjectRenderer() = default;

    virtual void OnObjectClicked() = 0;
    virtual bool CanBeClicked() const = 0;
    virtual void OnClickBlocked() = 0;
};

class IArrowHead {
public:
    virtual ~IArrowHead() = default;

    virtual void Initialize(GridCell position, SceneObject& parent, Vec3 rotationOffset) = 0;
    virtual void UpdatePosition(GridCell position) = 0;
    virtual void SetColor(Color color) = 0;
    virtual SceneObject& GetSceneObject() const = 0;
};

}  // namespace Varnholt
