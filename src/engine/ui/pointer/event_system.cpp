/*
 * Drives pointers from the input once a frame and carries events to components. Update works
 * either the mouse or one Pointer per touch, moving it before it presses or releases. Send
 * collects the listeners on one object and delivers through an EventTrigger's own event or the
 * kRoutes entry for the type, while FindListener applies the same listening test up the ancestors.
 * A single State holds the pointers and the selected object that the static methods read.
 */
#include "engine/ui/pointer/event_system.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/pointer/event_trigger.h"
#include "engine/ui/pointer/pointer.h"

namespace engine {
namespace {

// How one type of event reaches the interface that listens to it.
struct Route {
    bool (*accepts)(Component&);
    void (*deliver)(Component&, const PointerEvent&);
};

// The handler interfaces are not bases of Component, so only a dynamic_cast can cross over to
// them. The reference cast in the second function throws on a mismatch, so a component must have
// passed the first one before.
template <class Handler, void (Handler::*method)(const PointerEvent&)>
constexpr Route kRoute{
    [](Component& component) { return dynamic_cast<Handler*>(&component) != nullptr; },
    [](Component& component, const PointerEvent& event) { (dynamic_cast<Handler&>(component).*method)(event); }};

// In the order of PointerEventType.
constexpr Route kRoutes[] = {
    kRoute<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>,
    kRoute<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>,
    kRoute<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>,
    kRoute<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>,
    kRoute<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>,
    kRoute<IBeginDragHandler, &IBeginDragHandler::OnBeginDrag>,
    kRoute<IDragHandler, &IDragHandler::OnDrag>,
    kRoute<IEndDragHandler, &IEndDragHandler::OnEndDrag>,
    kRoute<IScrollHandler, &IScrollHandler::OnScroll>,
    kRoute<ISelectHandler, &ISelectHandler::OnSelect>,
    kRoute<IDeselectHandler, &IDeselectHandler::OnDeselect>,
};

bool Listens(Component& component, PointerEventType type) {
    if (!component.IsActiveAndEnabled()) return false;
    // A trigger could take every type, so it counts as listening only where its event has
    // listeners; otherwise it would stop FindListener from reaching an ancestor.
    if (auto* trigger = dynamic_cast<EventTrigger*>(&component)) return trigger->On(type).HasListeners();
    return kRoutes[static_cast<size_t>(type)].accepts(component);
}

void Deliver(Component& component, PointerEventType type, const PointerEvent& event) {
    if (auto* trigger = dynamic_cast<EventTrigger*>(&component)) return trigger->On(type)(event);
    kRoutes[static_cast<size_t>(type)].deliver(component, event);
}

struct State {
    State() {
        World::Attach(Phase::Events, [this] { Update(); });
    }

    void Update() {
        // Fingers lifted in the last frame go first, so a touch that reuses such an id starts with
        // a new Pointer.
        std::erase_if(fingers, [](const Finger& finger) { return finger.isLifted; });
        if (Input::Touches().empty()) return UpdateMouse();
        // The first finger moves the input's pointer too, and must not press twice.
        mouse.Leave();
        isMouseInUse = false;
        for (const Touch& touch : Input::Touches()) UpdateFinger(touch);
    }

    void UpdateMouse() {
        // The flag stays set until a touch clears it. After that, the mouse must move, press or
        // scroll before it counts again.
        isMouseInUse |= Input::PointerDelta() != Vec2(0) || Input::WasPressed() || Input::Wheel() != 0;
        if (!isMouseInUse) return;
        // The move comes first so that a press acts on what lies under the present position. A
        // press and a release within one frame are both passed on, in that order.
        mouse.MoveTo(Input::PointerPosition());
        if (Input::WasPressed()) mouse.Press();
        if (Input::WasCanceled()) mouse.Cancel();
        if (Input::WasReleased()) mouse.Release();
        if (Input::Wheel() != 0) mouse.Scroll(Input::Wheel());
    }

    void UpdateFinger(const Touch& touch) {
        const auto isIt = [&](const Finger& finger) { return finger.pointer.Id() == touch.finger; };
        const auto found = std::find_if(fingers.begin(), fingers.end(), isIt);
        // The id ties a touch to the same Pointer from frame to frame. The reference holds only
        // until the vector grows again, so it must not be kept beyond this call.
        Finger& finger = found != fingers.end() ? *found : fingers.emplace_back(Finger{Pointer(touch.finger)});
        finger.pointer.MoveTo(touch.position);
        if (touch.phase == TouchPhase::Began) finger.pointer.Press();
        if (touch.phase == TouchPhase::Ended) finger.pointer.Release();
        // A canceled touch leaves without a release, while an ended one is released first and then
        // leaves.
        finger.isLifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (finger.isLifted) finger.pointer.Leave();
    }

    struct Finger {
        Pointer pointer;
        bool isLifted = false;  // it stays for the rest of that frame
    };

    Pointer mouse{PointerEvent::kMouse};
    bool isMouseInUse = false;  // or else it would hover where the last finger was lifted
    std::vector<Finger> fingers;
    Ref<SceneObject> selected;
};
Static<State> state;

}  // namespace

void EventSystem::Start() {
    *state;
}

bool EventSystem::IsPointerOverUI() {
    // A finger lifted in this frame is still listed, so the question is answered for it and not
    // yet for the mouse.
    return IsPointerOverUI(state->fingers.empty() ? PointerEvent::kMouse : state->fingers.front().pointer.Id());
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    for (const State::Finger& finger : state->fingers) {
        if (finger.pointer.Id() == pointerId) return finger.pointer.IsOverUI();
    }
    // While touches are down the mouse is not in use, so asking for it gives false, as does an
    // unknown id.
    return pointerId == PointerEvent::kMouse && state->isMouseInUse && state->mouse.IsOverUI();
}

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) {
    const CanvasTree::Node* hit = CanvasTree::Current().Hit(screenPoint);
    return hit ? hit->object : nullptr;
}

Ref<SceneObject> EventSystem::Selected() {
    return state->selected;
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (state->selected == object) return;
    // The new selection is stored before anyone is told, so a Deselect listener that reads
    // Selected already sees it.
    const Ref<SceneObject> before = std::exchange(state->selected, object);
    if (before) Send(*before, PointerEventType::Deselect);
    // A Deselect listener may itself select something else. If B was to follow A but A's listener
    // chose C, the test fails and B is not told that it is selected.
    if (object && state->selected == object) Send(*object, PointerEventType::Select);
}

void EventSystem::Send(SceneObject& object, PointerEventType type, const PointerEvent& event) {
    // A listener may add or destroy components, or switch the object off; all that listened at first are told.
    std::vector<Ref<Component>> listeners;
    for (Component* component : object.Components()) {
        if (Listens(*component, type)) listeners.push_back(component);
    }
    for (const Ref<Component>& listener : listeners) {
        // An earlier listener may have destroyed this one, which empties its Ref. One that was
        // merely disabled is still told, because Listens is not asked again.
        if (listener) Guarded([&] { Deliver(*listener, type, event); });
    }
}

// For a press on a label inside a button, the label has no listener for it, so the climb ends at
// the button. Disabled components do not stop the climb, and null comes back when nobody listens
// or the object is null.
Ref<SceneObject> EventSystem::FindListener(Ref<SceneObject> object, PointerEventType type) {
    for (SceneObject* above = object.Get(); above; above = above->Parent()) {
        for (Component* component : above->Components()) {
            if (Listens(*component, type)) return above;
        }
    }
    return nullptr;
}

}  // namespace engine
