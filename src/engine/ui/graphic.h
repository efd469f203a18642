// The base of what a canvas draws and pointers hit. An object shows one graphic, in its rectangle.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class Material;
class Painter;

struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
    bool operator==(const Insets&) const = default;
};

// Which side of the enclosing Mask a graphic shows on: inside it, or everywhere else.
enum class StencilComparison { Equal = 3, NotEqual = 6 };

class Graphic : public Component {
public:
    // Named values that go with the graphic, for animations to drive. The canvas does not read them.
    std::shared_ptr<Material> material;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    // A target is hit anywhere in its rectangle, however transparent it is.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Negative insets make the target larger than the rectangle.
    Insets RaycastPadding() const { return raycastPadding; }
    void SetRaycastPadding(Insets value) { raycastPadding = value; }

    // The nearest one above the graphic.
    Ref<Canvas> GetCanvas() const;

    // Paints in the object's own space. `tint` is what groups and controls above multiply the colours by.
    virtual void Paint(Painter& painter, Color tint) = 0;
    // Paints the opaque shape that a Mask on the same object cuts to; the rectangle, unless overridden.
    virtual void PaintMaskShape(Painter& painter);
    virtual StencilComparison Comparison() const { return StencilComparison::Equal; }
    // The size it asks of a layout along axis 0 (x) or 1 (y).
    virtual float PreferredSize(int /*axis*/) const { return 0; }

private:
    Color color;
    Insets raycastPadding;
    bool raycastTarget = true;
};

}  // namespace engine
