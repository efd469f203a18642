// What pointers tell UI objects, and the interfaces through which components listen. An event goes to the object
// that was hit or to its nearest ancestor that listens, and there to every enabled listener.
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class SceneObject;

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll, Select, Deselect };

// Only the left mouse button and fingers press UI. Positions are screen pixels from the bottom left.
struct PointerEvent {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;  // or a finger
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
    Vec2 pressPosition{0};
    float scroll = 0;  // wheel notches, positive away from the player
    bool dragging = false;

    Ref<SceneObject> hovered;  // the object of the graphic under the pointer
    Ref<SceneObject> pressed;  // the listener that took the press
    Ref<SceneObject> dragged;  // the listener that takes a drag from this press
};

// Enter and exit reach the object under the pointer and all its ancestors.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
// Goes to the object that took the press: on release, wherever that is, or when an ancestor takes over the drag.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
// A press and its release over the same listener.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Begin and end go to the object that listens to the drag itself.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    // A press landed that may become a drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const PointerEvent& event) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(const PointerEvent& event) = 0;
};

}  // namespace engine
