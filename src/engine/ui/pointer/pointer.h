// The mouse, or one finger, as the UI sees it: what it hovers over, presses and drags.
#pragma once

#include <vector>

#include "engine/ui/pointer/pointer_event.h"

namespace engine {

class Pointer {
public:
    explicit Pointer(int id) { event.pointerId = id; }

    int Id() const { return event.pointerId; }
    // Stays true for the frame even if what was hit goes away.
    bool IsOverUI() const { return isOverUI; }

    // Once a frame, before any of the others.
    void MoveTo(Vec2 position);
    void Press();
    void Release();
    void Scroll(float notches);
    // Ends the press without a click.
    void Cancel();
    // Ends the press and the hover.
    void Leave();

private:
    void Hover(Ref<SceneObject> object);
    void Drag();
    void EndPress();
    void Send(Ref<SceneObject> object, PointerEventType type) const;

    PointerEvent event;
    Ref<SceneObject> clickTarget;
    std::vector<Ref<SceneObject>> entered;  // the hovered object and its ancestors
    bool isOverUI = false;
};

}  // namespace engine
