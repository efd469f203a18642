/*
 * Runs the game on a platform. One State holds the device and the world, and the static functions
 * reach it through a single pointer. A frame polls the window, takes over its size, turns events
 * into changes of focus, pause and input, and then steps the world, whose phases poll HTTP and
 * draw. Quitting only sets a flag, so the loop that calls Frame has to look at it.
 */
#include "engine/app/application.h"

#include <stdexcept>

#include "engine/app/assets.h"
#include "engine/app/device.h"
#include "engine/app/preferences.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Application::State* current = nullptr;

Application::State& Current() {
    if (current == nullptr) throw std::logic_error("no application is running");
    return *current;
}

}  // namespace

struct Application::State {
    explicit State(platform::Platform platform) : device(std::move(platform)) {
        if (current != nullptr) throw std::logic_error("an application is running already");
        // Set before the world is built, so that whatever its construction calls can already reach
        // the device.
        current = this;
        world.emplace();
    }

    ~State() {
        world.reset();  // objects use the device until they are gone
        current = nullptr;
    }

    void SetFocus(bool value) {
        // The exchange stores the new value and returns the old one. Repeated events therefore end
        // here, and listeners that ask HasFocus get the new answer.
        if (std::exchange(hasFocus, value) == value) return;
        world->NotifyFocus(value);
        Guarded([value] { OnFocusChanged(value); });
        if (!value) Preferences::Save();
    }

    void SetPaused(bool value) {
        // Pausing takes the focus first, so listeners hear of that loss before the pause. Resuming
        // doesn't give it back: that waits for a FocusGained event.
        if (value) SetFocus(false);
        if (std::exchange(isPaused, value) == value) return;
        world->NotifyPause(value);
        Guarded([value] { OnPauseChanged(value); });
        if (value) Preferences::Save();
    }

    void Handle(const platform::WindowEvent& event) {
        using Type = platform::WindowEvent::Type;
        switch (event.type) {
            case Type::FocusGained: SetFocus(true); break;
            case Type::FocusLost:
                // Input gets this event as well, and before any focus callback runs.
                Input::Post(event);
                SetFocus(false);
                break;
            case Type::Hidden: SetPaused(true); break;
            case Type::Shown: SetPaused(false); break;
            case Type::Exposed: Graphics::Invalidate(); break;
            case Type::CloseRequested: isQuitting = true; break;
            default: Input::Post(event);
        }
    }

    // Without a GPU the draw list is still built, but nothing is presented. With one, the window
    // presents only when Draw returns true, and otherwise keeps its last picture.
    void Draw() {
        if (!device.gpu) {
            Graphics::BuildDrawList();
        } else if (Graphics::Draw(*device.gpu)) {
            device.window->Present();
        }
    }

    platform::Platform device;
    std::optional<World> world;
    std::vector<platform::WindowEvent> events;
    std::optional<std::string> failure;
    int targetFrameRate = 0;
    bool hasFocus = true;
    bool isPaused = false;
    bool isQuitting = false;
};

platform::Platform& Device() {
    return Current().device;
}

Application::Application(platform::Platform device, const ApplicationOptions& options)
    : state(std::make_unique<State>(std::move(device))) {
    Preferences::Load();  // first, so that it is reset last and saves what the other statics write as they end
    for (const auto& [name, folder] : options.assetFolders) Assets::Redirect(name, folder);
    Settings::Load(options.settings);
    Random::Seed(options.seed);
    Screen::SetSize(Device().window->Size());
    // The hooks capture nothing and look up the running application each time they are called.
    World::Attach(Phase::Events, [] { Device().http->Poll(); });
    World::Attach(Phase::Draw, [] { Current().Draw(); });
}

Application::~Application() {
    // Set first, so that listeners to the focus and pause events below can tell a shutdown from a
    // mere pause. The state is a member and outlives this body, so the static functions still work
    // in OnQuitting.
    state->isQuitting = true;
    state->SetPaused(true);
    Guarded(OnQuitting);
}

void Application::Frame(double seconds) {
    // Events are posted to Input before its frame begins, and the world steps after both.
    PollEvents();
    Input::BeginFrame();
    state->world->Step(seconds);
}

void Application::PollEvents() {
    state->events.clear();
    state->device.window->PollEvents(state->events);
    // Comes before the events are handled, so that their handlers already see the new size.
    Guarded([] { Screen::SetSize(Device().window->Size()); });
    for (const platform::WindowEvent& event : state->events) state->Handle(event);
}

bool Application::IsRunning() {
    return current != nullptr;
}

void Application::Quit() {
    Current().isQuitting = true;
}

bool Application::IsQuitting() {
    return Current().isQuitting;
}

// A later reason is dropped, but the call still quits.
void Application::Fail(std::string reason) {
    if (!Current().failure) Current().failure = std::move(reason);
    Quit();
}

const std::optional<std::string>& Application::Failure() {
    return Current().failure;
}

bool Application::HasFocus() {
    return Current().hasFocus;
}

bool Application::IsPaused() {
    return Current().isPaused;
}

bool Application::IsInternetReachable() {
    return Device().http->IsReachable();
}

std::string Application::Version() {
    return MIREFELL_VERSION;
}

int Application::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}

}  // namespace engine
