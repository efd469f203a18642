// The surface the game is shown on, the raw input it receives, and the clipboard.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

enum class MouseButton { Left, Right, Middle };

// The keys that the game and its text fields answer to. Characters arrive as text.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Space, Paste };

struct WindowEvent {
    enum class Type {
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,  // again while the key is held
        KeyUp,
        Text,
        FocusGained,
        FocusLost,
        Hidden,  // minimised: a phone's background
        Shown,
        Exposed,  // the picture has to be presented again
        CloseRequested,
    };

    Type type = Type::MouseMove;
    glm::vec2 position{};  // pixels from the top left
    MouseButton button = MouseButton::Left;
    float wheel = 0;  // notches, positive away from the player
    int finger = 0;
    Key key = Key::Escape;
    std::string text;  // UTF-8
};

// Hertz as a fraction; 0 / 0 when it is not known.
struct RefreshRate {
    unsigned numerator = 0;
    unsigned denominator = 0;
};

class Window {
public:
    virtual ~Window() = default;

    // In pixels; either may be 0.
    virtual glm::ivec2 Size() const = 0;
    virtual RefreshRate DisplayRefreshRate() const = 0;
    // Appends what happened since the last call.
    virtual void PollEvents(std::vector<WindowEvent>& events) = 0;
    // Shows what was drawn.
    virtual void Present() = 0;
    // On while a field has the focus: brings up an on-screen keyboard or input method.
    virtual void SetTextEntry(bool on) = 0;
    virtual void SetKeepAwake(bool on) = 0;
    virtual void SetFullScreen(bool on) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace platform
