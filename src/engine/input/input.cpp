/*
 * Turns queued window events into a view of the pointer, touches and keys that holds for one
 * frame. Post only appends to the queue; BeginFrame drops the last frame's changes and then
 * applies events from the front until one would hide a change not yet shown. That event and those
 * behind it stay queued for a later frame. The getters read the resulting state and never touch
 * the queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>

#include "engine/app/device.h"
#include "engine/base/screen.h"

namespace engine {
namespace {

using platform::WindowEvent;
using Type = WindowEvent::Type;

// Mouse buttons or keys.
struct Switches {
    void Set(auto which, bool isDown) {
        const auto bit = static_cast<std::size_t>(which);
        // A repeated KeyDown stops here, so it is no new press, though Apply still records a
        // stroke for it.
        if (held[bit] == isDown) return;
        held[bit] = isDown;
        (isDown ? pressed : released).set(bit);
    }
    // Adds to the releases already noted, so an earlier one in the same frame isn't lost.
    void ReleaseAll() { released |= std::exchange(held, {}); }
    void BeginFrame() { pressed = released = {}; }
    bool HasChanged() const { return pressed.any() || released.any(); }

    // The enum value is the bit index, so buttons and keys must stay below 32.
    std::bitset<32> held;
    std::bitset<32> pressed;
    std::bitset<32> released;
};

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

struct State {
    void BeginFrame() {
        buttons.BeginFrame();
        keys.BeginFrame();
        strokes.clear();
        pointerDelta = {};
        wheel = 0;
        wasCanceled = false;
        // Touches that ended were listed for one frame and go now, before new events can reuse
        // their finger.
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) touch = {touch.finger, touch.position, {}, TouchPhase::Stationary};

        // Stops at the first event that must wait, even if later ones could be applied, so that
        // events keep their order. With a down and an up queued together, the down is applied now
        // and the up next frame.
        auto next = queue.begin();
        while (next != queue.end() && !MustWait(*next)) Apply(*next++);
        queue.erase(queue.begin(), next);
    }

    // Whether the event would hide a change that this frame has yet to show.
    bool MustWait(const WindowEvent& event) {
        switch (event.type) {
            case Type::MouseDown: return buttons.HasChanged() || !strokes.empty();
            case Type::MouseMove:
            case Type::MouseUp:
            case Type::FocusLost:
            case Type::Text: return buttons.HasChanged();
            case Type::TouchDown:
            case Type::TouchMove:
            case Type::TouchUp: {
                const Touch* touch = FindTouch(event.finger);
                // A new finger may press the left button, so it waits while a release is showing.
                if (touch == nullptr) return buttons.released.any();
                // A finger that just landed keeps its place for a frame. One that is over must
                // leave the list first, or BeginTouch would ignore its return.
                return touch->phase == TouchPhase::Began || IsOver(*touch);
            }
            // Keys and the wheel don't wait: a key tapped within one frame reads as pressed
            // although it is no longer held.
            default: return false;
        }
    }

    void Apply(const WindowEvent& event) {
        // Window positions count from the top, so y is flipped: at a height of 960, 100 becomes
        // 860.
        const Vec2 position{event.position.x, Screen::Size().y - event.position.y};
        switch (event.type) {
            case Type::MouseMove: MovePointer(position); break;
            case Type::MouseDown: Press(event.button, position); break;
            case Type::MouseUp: Release(event.button, position); break;
            case Type::Wheel: wheel += event.wheel; break;
            case Type::TouchDown: BeginTouch(event.finger, position); break;
            case Type::TouchMove: MoveTouch(event.finger, position, TouchPhase::Moved); break;
            case Type::TouchUp: MoveTouch(event.finger, position, TouchPhase::Ended); break;
            case Type::KeyDown:
                keys.Set(event.key, true);
                strokes.push_back({.key = event.key});
                break;
            case Type::KeyUp: keys.Set(event.key, false); break;
            case Type::Text: strokes.push_back({.text = event.text}); break;
            case Type::FocusLost: Cancel(); break;
            default: break;
        }
    }

    void MovePointer(Vec2 position) {
        pointerDelta += position - pointer;
        pointer = position;
    }

    // Getting to the place of a press is no part of a drag.
    void Press(MouseButton button, Vec2 position) {
        pointer = position;
        pointerDelta = {};
        buttons.Set(button, true);
    }

    void Release(MouseButton button, Vec2 position) {
        MovePointer(position);
        buttons.Set(button, false);
    }

    Touch* FindTouch(int finger) {
        const auto isIt = [finger](const Touch& touch) { return touch.finger == finger; };
        const auto found = std::find_if(touches.begin(), touches.end(), isIt);
        return found != touches.end() ? &*found : nullptr;
    }

    void BeginTouch(int finger, Vec2 position) {
        if (FindTouch(finger) != nullptr) return;
        // Only a finger that lands on an empty list leads. When it lifts, none of the remaining
        // fingers takes over the pointer.
        if (touches.empty()) {
            leadingFinger = finger;
            Press(MouseButton::Left, position);
        }
        touches.push_back({finger, position});
    }

    // Several moves in a frame add up: from x 10 to 14 and then 19 gives a delta of 4 and then 9.
    // Only the leading finger also moves the pointer and lets go of the left button.
    void MoveTouch(int finger, Vec2 position, TouchPhase phase) {
        Touch* touch = FindTouch(finger);
        if (touch == nullptr) return;
        *touch = {finger, position, touch->delta + position - touch->position, phase};
        if (finger != leadingFinger) return;
        MovePointer(position);
        if (phase != TouchPhase::Ended) return;
        buttons.Set(MouseButton::Left, false);
        leadingFinger.reset();
    }

    void Cancel() {
        // Has to be read before ReleaseAll empties held. MustWait keeps FocusLost back while
        // buttons have changes, so a click's own release never shares this frame.
        wasCanceled = buttons.held.any();
        buttons.ReleaseAll();
        keys.ReleaseAll();
        for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
        leadingFinger.reset();
    }

    std::vector<WindowEvent> queue;
    Vec2 pointer{};
    Vec2 pointerDelta{};
    Switches buttons;
    Switches keys;
    float wheel = 0;
    bool wasCanceled = false;
    std::vector<Touch> touches;
    std::optional<int> leadingFinger;
    std::vector<KeyStroke> strokes;
    bool isTextEntryOn = false;
};
Static<State> state;

}  // namespace

Vec2 Input::PointerPosition() {
    return state->pointer;
}

Vec2 Input::PointerDelta() {
    return state->pointerDelta;
}

bool Input::IsHeld(MouseButton button) {
    return state->buttons.held[static_cast<std::size_t>(button)];
}

bool Input::WasPressed(MouseButton button) {
    return state->buttons.pressed[static_cast<std::size_t>(button)];
}

bool Input::WasReleased(MouseButton button) {
    return state->buttons.released[static_cast<std::size_t>(button)];
}

bool Input::WasCanceled() {
    return state->wasCanceled;
}

float Input::Wheel() {
    return state->wheel;
}

// The span views the live list, so it must not be kept beyond the next BeginFrame.
std::span<const Touch> Input::Touches() {
    return state->touches;
}

bool Input::IsHeld(Key key) {
    return state->keys.held[static_cast<std::size_t>(key)];
}

bool Input::WasPressed(Key key) {
    return state->keys.pressed[static_cast<std::size_t>(key)];
}

std::span<const KeyStroke> Input::KeyStrokes() {
    return state->strokes;
}

void Input::SetTextEntry(bool on) {
    // The window hears only of real changes, not of repeated calls with the same value.
    if (std::exchange(state->isTextEntryOn, on) != on) Device().window->SetTextEntry(on);
}

bool Input::IsTextEntryOn() {
    return state->isTextEntryOn;
}

void Input::Post(const WindowEvent& event) {
    state->queue.push_back(event);
}

void Input::BeginFrame() {
    state->BeginFrame();
}

}  // namespace engine
