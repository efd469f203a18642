// Where UI starts: graphics below a canvas are drawn in tree order, parents first.
// A root canvas covers the screen. Its world units are pixels from the bottom left, so the Position() of anything
// on it is a screen point. A nested canvas switches its part of the tree off, or lifts it to another sorting order.
#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class RenderMode {
    ScreenOverlay,
    WorldSpace,  // placed like any other object, seen through the main camera, above the world and below overlays
};

class Canvas final : public Component {
public:
    Canvas();

    // The root's mode holds for the canvases nested in it.
    RenderMode Mode() const { return RootCanvas().mode; }
    void SetMode(RenderMode value);

    // Higher is drawn later and hit first. A nested canvas uses its own only when it overrides sorting.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);

    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }
    // Pixels to one unit of the canvas.
    float ScaleFactor() const;
    Rect PixelRect() const;

    // Gives a root canvas the screen's size and its scaler's scale. This happens by itself when either changes.
    void FitToScreen();

private:
    void OnCreate() override { FitToScreen(); }

    RenderMode mode = RenderMode::ScreenOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
};

// For an object on a screen canvas: a screen point in the object's own space, and whether its rectangle holds it.
Vec2 ScreenPointToLocal(const SceneObject& object, Vec2 screenPoint);
bool RectContainsScreenPoint(const SceneObject& object, Vec2 screenPoint);

}  // namespace engine
