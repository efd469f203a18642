// Moves a content rectangle behind a viewport by drag, wheel and inertia. It needs a raycast target on or below
// its object to be dragged by, and a RectMask on the viewport to hide what is scrolled out.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // What happens at the content's ends: it stretches and springs back, or it stops.
    enum class Movement { Elastic, Clamped };

    Ref<SceneObject> content;   // a child of the viewport
    Ref<SceneObject> viewport;  // the view's own object when left empty
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float elasticity = 0.1f;          // about the seconds it takes to spring back
    float decelerationRate = 0.135f;  // the share of the speed that is left after a second
    float scrollSensitivity = 120;    // canvas units to a wheel notch

    // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it stops the movement.
    Vec2 NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return isDragging; }

    void OnGrab(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    // The content's anchored positions that show its far end (top or right) and its near end.
    struct Travel {
        float least = 0;
        float most = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    const SceneObject& View() const { return viewport ? *viewport : Object(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel TravelAlong(int axis) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void MoveTo(int axis, float position);
    void Coast(int axis, float seconds);

    Vec2 velocity{0};
    Vec2 grabPoint{0};     // in the viewport
    Vec2 grabPosition{0};  // of the content
    Vec2 lastPosition{0};
    int dragPointer = 0;
    bool isDragging = false;
};

}  // namespace engine
