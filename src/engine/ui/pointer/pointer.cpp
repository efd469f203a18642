/*
 * Turns one pointer's positions and presses into UI events. MoveTo raycasts, refreshes the hover
 * and advances a drag; Press picks its listeners from the hovered object, and Release or Cancel
 * ends what Press began. All of them work on one shared event record, which each Send hands to the
 * listeners, so its fields have to be set before the call.
 */
#include "engine/ui/pointer/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/ui/pointer/event_system.h"
#include "engine/ui/selectable.h"

namespace engine {

using Type = PointerEventType;

void Pointer::MoveTo(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    const Ref<SceneObject> hit = EventSystem::Raycast(position);
    isOverUI = static_cast<bool>(hit);
    Hover(hit);
    if (event.dragged && event.delta != Vec2(0)) Drag();
}

void Pointer::Hover(Ref<SceneObject> object) {
    // By identity, since a hovered object that was destroyed equals no object.
    if (object.Id() == event.hovered.Id()) return;
    // The new hover is stored before anything is sent, so exit listeners already see where the
    // pointer went. Going from one child to its sibling sends Exit to the first and Enter to the
    // second; their common parent is in both lists and hears nothing.
    event.hovered = object;
    const std::vector<Ref<SceneObject>> before = std::exchange(entered, {});
    for (SceneObject* above = object.Get(); above; above = above->Parent()) entered.push_back(above);

    for (const Ref<SceneObject>& left : before) {
        if (std::find(entered.begin(), entered.end(), left) == entered.end()) Send(left, Type::Exit);
    }
    for (const Ref<SceneObject>& reached : entered) {
        if (std::find(before.begin(), before.end(), reached) == before.end()) Send(reached, Type::Enter);
    }
}

void Pointer::Press() {
    const Ref<SceneObject> selected = EventSystem::Selected();
    const Ref<Selectable> control = event.hovered ? event.hovered->GetComponentInParent<Selectable>() : nullptr;
    // Runs before Down is sent, so that a control taking this press can select itself afterwards.
    // A press on the control that is already selected leaves the selection alone.
    if (!control || selected != Ref(control->Object())) EventSystem::SetSelected(nullptr);

    event.delta = Vec2(0);
    event.pressPosition = event.position;
    clickTarget = EventSystem::FindListener(event.hovered, Type::Click);
    event.pressed = EventSystem::FindListener(event.hovered, Type::Down);
    // Without a Down listener the click listener holds the press and gets the Up.
    if (!event.pressed) event.pressed = clickTarget;
    event.dragged = EventSystem::FindListener(event.hovered, Type::Drag);
    Send(event.pressed, Type::Down);
    if (!event.dragged) return;
    if (const Ref<IDragHandler> handler = event.dragged->GetComponent<IDragHandler>()) handler->OnGrab(event);
}

void Pointer::Drag() {
    if (!event.dragging) {
        if (Distance(event.position, event.pressPosition) < EventSystem::kDragThreshold) return;
        // Stays set until Cancel, so coming back within the threshold doesn't interrupt the drag.
        event.dragging = true;
        Send(event.dragged, Type::BeginDrag);
        // Scrolling a list must not click the button that the finger came down on.
        if (event.pressed != event.dragged) EndPress();
    }
    Send(event.dragged, Type::Drag);
}

void Pointer::Release() {
    // Copied and compared first, since EndPress clears clickTarget. A drag that took over the
    // press has cleared it already, and then no click is sent.
    const Ref<SceneObject> target = clickTarget;
    const bool isClick = target == EventSystem::FindListener(event.hovered, Type::Click);
    EndPress();
    if (isClick) Send(target, Type::Click);
    Cancel();
}

void Pointer::Cancel() {
    EndPress();
    if (event.dragging) Send(event.dragged, Type::EndDrag);
    event.dragging = false;
    event.dragged = nullptr;
}

void Pointer::Leave() {
    Cancel();
    Hover(nullptr);
}

void Pointer::Scroll(float notches) {
    event.scroll = notches;
    Send(EventSystem::FindListener(event.hovered, Type::Scroll), Type::Scroll);
    event.scroll = 0;
}

void Pointer::EndPress() {
    Send(event.pressed, Type::Up);
    event.pressed = nullptr;
    clickTarget = nullptr;
}

void Pointer::Send(Ref<SceneObject> object, PointerEventType type) const {
    if (object) EventSystem::Send(*object, type, event);
}

}  // namespace engine
