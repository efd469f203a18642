// Turns the mouse and the fingers into pointer events, before the frame's updates. It runs from the first canvas
// on, in every scene.
#pragma once

#include "engine/ui/pointer/pointer_event.h"

namespace engine {

class EventSystem {
public:
    // Pixels that a press travels before it is a drag.
    static constexpr float kDragThreshold = 10;

    // A canvas calls this; calling it again does nothing.
    static void Start();

    // Whether the pointer in use, or the one named, was over a raycast target when this frame began.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int pointerId);
    // The object of the topmost raycast target at a screen point.
    static Ref<SceneObject> Raycast(Vec2 screenPoint);

    // A press selects the control under it, and deselects any other.
    static Ref<SceneObject> Selected();
    static void SetSelected(Ref<SceneObject> object);

    // Gives the event to the listeners on this very object.
    static void Send(SceneObject& object, PointerEventType type, const PointerEvent& event = {});
    // The object itself or its nearest ancestor that listens to this type.
    static Ref<SceneObject> FindListener(Ref<SceneObject> object, PointerEventType type);
};

}  // namespace engine
