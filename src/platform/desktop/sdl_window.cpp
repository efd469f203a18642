/*
 * Puts the window and clipboard interfaces on top of SDL. Building a window starts SDL's video,
 * sets the context attributes, opens the window and makes its context current, in that order, and
 * a failed step throws. From then on PollEvents drains SDL's queue, and each SDL event becomes at
 * most one WindowEvent, with mouse and touch positions in framebuffer pixels. The clipboard object
 * holds no state and leans on the video system that the window started.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

#include <glm/common.hpp>

#include "platform/desktop/gles_gpu.h"

namespace platform {
namespace {

using Type = WindowEvent::Type;

// SDL keeps only its latest error, so call this before any other SDL function.
[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

// Ties SDL's lifetime to the window's. It is the first member of SdlWindow, so it is built before
// the window and context and destroyed after them.
class SdlVideo {
public:
    SdlVideo() {
        // Without this SDL turns SIGINT and SIGTERM into a quit event, and Ctrl+C would work only
        // while events are polled.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL would otherwise report a touch a second time as a mouse event, next to the one from
        // TouchEvent.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click inside it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        // Without a display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // Someone who names a driver in SDL_VIDEODRIVER gets it, even one that shows nothing.
        if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            // The destructor does not run when the constructor throws, so SDL is shut down by
            // hand.
            SDL_Quit();
            throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_Quit(); }
};

// Goes by the symbol and not the key's place, so the keyboard layout counts. The V key always maps
// to Paste here; KeyEvent checks for Ctrl.
std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    switch (symbol.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym);
    const bool isDown = event.state == SDL_PRESSED;
    // A press of V without Ctrl is plain typing and is dropped. Its release passes either way,
    // since Ctrl may be let go first, so a KeyUp for Paste can come without a KeyDown.
    if (!key || (key == Key::Paste && isDown && (event.keysym.mod & KMOD_CTRL) == 0)) return std::nullopt;
    return WindowEvent{.type = isDown ? Type::KeyDown : Type::KeyUp, .key = *key};
}

// Several SDL events share one type, so the same WindowEvent may come twice in a row.
std::optional<WindowEvent> StateEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Type::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Type::FocusLost};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Type::Hidden};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Type::Shown};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: return WindowEvent{Type::Exposed};
        default: return std::nullopt;
    }
}

class SdlWindow final : public Window {
public:
    SdlWindow(const std::string& title, glm::ivec2 size) {
        constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
        // SDL picks the framebuffer format when it creates the window, so attributes set later
        // would not count.
        RequestGlesContext();
        window.reset(SDL_CreateWindow(title.c_str(), kCentred, kCentred, size.x, size.y, kFlags));
        // The members built so far clean up after a throw: here SDL shuts down, and below the
        // window goes first.
        if (!window) Fail("cannot open a window");
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("the graphics driver does not offer OpenGL ES 3");
        // Asks that Present wait for the display. A driver may refuse, so the frame rate must not
        // depend on it.
        SDL_GL_SetSwapInterval(1);
        // SDL may start with text input on; Text events should come only after SetTextEntry(true).
        SDL_StopTextInput();
    }

    glm::ivec2 Size() const override {
        glm::ivec2 size{};
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    RefreshRate DisplayRefreshRate() const override {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        // SDL reports 0 for an unknown rate, and a failed query leaves the zeroed mode, so both
        // give the default RefreshRate. A 60 Hz display gives 60 over 1.
        return mode.refresh_rate > 0 ? RefreshRate{static_cast<unsigned>(mode.refresh_rate), 1} : RefreshRate{};
    }

    // Appends in the order of arrival and does not clear the list, which is up to the caller.
    void PollEvents(std::vector<WindowEvent>& events) override {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (std::optional<WindowEvent> translated = Translate(event)) events.push_back(std::move(*translated));
        }
    }

    void Present() override { SDL_GL_SwapWindow(window.get()); }
    void SetTextEntry(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
    void SetKeepAwake(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    void SetFullScreen(bool on) override {
        // The desktop kind of full screen keeps the display's resolution instead of switching its
        // mode.
        SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

private:
    std::optional<WindowEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT: return WindowEvent{Type::CloseRequested};
            case SDL_WINDOWEVENT: return StateEvent(event.window);
            case SDL_MOUSEMOTION: return WindowEvent{Type::MouseMove, InPixels(event.motion.x, event.motion.y)};
            case SDL_MOUSEBUTTONDOWN: return ButtonEvent(Type::MouseDown, event.button);
            case SDL_MOUSEBUTTONUP: return ButtonEvent(Type::MouseUp, event.button);
            // The precise value keeps the fractions of a step that smooth wheels and touchpads
            // send.
            case SDL_MOUSEWHEEL: return WindowEvent{.type = Type::Wheel, .wheel = event.wheel.preciseY};
            case SDL_FINGERDOWN: return TouchEvent(Type::TouchDown, event.tfinger);
            case SDL_FINGERMOTION: return TouchEvent(Type::TouchMove, event.tfinger);
            case SDL_FINGERUP: return TouchEvent(Type::TouchUp, event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return KeyEvent(event.key);
            case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
            default: return std::nullopt;
        }
    }

    // On a scaled desktop the mouse moves in larger units than pixels.
    glm::vec2 InPixels(int x, int y) const {
        glm::ivec2 units{};
        SDL_GetWindowSize(window.get(), &units.x, &units.y);
        // In a window 800 units and 1600 pixels wide, x = 100 becomes 200. The floor of 1 avoids a
        // division by zero.
        return glm::vec2(x, y) * glm::vec2(Size()) / glm::vec2(glm::max(units, 1));
    }

    std::optional<WindowEvent> ButtonEvent(Type type, const SDL_MouseButtonEvent& event) const {
        const glm::vec2 position = InPixels(event.x, event.y);
        switch (event.button) {
            case SDL_BUTTON_LEFT: return WindowEvent{type, position, MouseButton::Left};
            case SDL_BUTTON_RIGHT: return WindowEvent{type, position, MouseButton::Right};
            case SDL_BUTTON_MIDDLE: return WindowEvent{type, position, MouseButton::Middle};
            default: return std::nullopt;
        }
    }

    std::optional<WindowEvent> TouchEvent(Type type, const SDL_TouchFingerEvent& event) const {
        const bool isOnScreen = SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT;
        if (!isOnScreen) return std::nullopt;  // a touchpad moves the mouse
        // SDL gives finger positions as fractions of the window: 0.25 across 1600 pixels is 400.
        const glm::vec2 position = glm::vec2(event.x, event.y) * glm::vec2(Size());
        return WindowEvent{.type = type, .position = position, .finger = static_cast<int>(event.fingerId)};
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // context goes before its window and SDL shuts down last.
    SdlVideo video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

class SdlClipboard final : public Clipboard {
public:
    std::string Text() const override {
        // SDL allocates the text, and it must go back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

}  // namespace

std::unique_ptr<Window> MakeSdlWindow(const std::string& title, glm::ivec2 size) {
    return std::make_unique<SdlWindow>(title, size);
}

std::unique_ptr<Clipboard> MakeSdlClipboard() {
    return std::make_unique<SdlClipboard>();
}

}  // namespace platform
