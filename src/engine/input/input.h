// This frame's pointer, touches and keys. Positions are pixels from the bottom left.
// A button or finger changes at most once a frame, and stays put in that frame: a very quick click is spread over two.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "platform/window.h"

namespace engine {

using platform::Key;
using platform::MouseButton;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    Vec2 position{};
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

// One step of text entry: characters, or else an editing key, which repeats while it is held.
struct KeyStroke {
    std::string text;  // UTF-8
    std::optional<Key> key;
};

class Input {
public:
    // The pointer is the mouse, or the first finger down, which acts as the left button.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool IsHeld(MouseButton button = MouseButton::Left);
    static bool WasPressed(MouseButton button = MouseButton::Left);
    static bool WasReleased(MouseButton button = MouseButton::Left);
    // This frame's releases came from losing the focus and are no clicks.
    static bool WasCanceled();
    // Notches, positive away from the player.
    static float Wheel();

    // In the order they began. One that ended is listed for that frame.
    static std::span<const Touch> Touches();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static std::span<const KeyStroke> KeyStrokes();
    // On while a field has the focus.
    static void SetTextEntry(bool on);
    static bool IsTextEntryOn();

private:
    friend class Application;

    static void Post(const platform::WindowEvent& event);
    static void BeginFrame();
};

}  // namespace engine
