/*
 * Plays the player, the display loop and the clock for an application under test. Input methods
 * queue events on the scripted window and then run a frame, which advances the manual clock before
 * the application takes the events in. Launch must come before anything that runs a frame, since
 * there is no application until then. Log lines arrive through a sink that lasts as long as the
 * object, across launches, and pile up under a mutex until they are taken.
 */
#include "playtest/simulation.h"

#include <chrono>
#include <thread>

#include "engine/base/screen.h"
#include "engine/render/graphics.h"
#include "platform/desktop/gles_gpu.h"
#include "platform/headless/recording_url_opener.h"
#include "platform/headless/scripted_services.h"

namespace playtest {
namespace {

using engine::Device;
using engine::Vec2;
using EventType = platform::WindowEvent::Type;

// Rounds up to whole frames but forgives a sliver of floating-point excess: 0.2 s stays 12 frames
// even if the division gives slightly more, while 0.21 s, or 12.6 frames, becomes 13.
long FramesIn(double seconds) {
    constexpr double kRounding = 1e-4;
    return std::lround(std::ceil(seconds / Simulation::kFrameSeconds - kRounding));
}

}  // namespace

Simulation::Simulation(bool echo) : echo(echo) {
    formerSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) { Record(level, text); });
}

Simulation::~Simulation() {
    // The application goes first, so that what it logs while closing is still recorded. The sink
    // holds `this`, so it must be replaced before the members are gone.
    Shutdown();
    engine::Log::SetSink(std::move(formerSink));
}

void Simulation::Launch(const platform::HeadlessOptions& device, const engine::ApplicationOptions& options) {
    // Without this, the new platform would be made while the old application was still alive,
    // because emplace's arguments are evaluated first.
    Shutdown();
    application.emplace(platform::MakeHeadlessPlatform(device), options);
}

void Simulation::Shutdown() {
    application.reset();
}

void Simulation::Frame(double seconds) {
    // The sleep is a sixtieth of a second whatever frame length was asked for.
    if (Http().IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    Clock().Advance(seconds);
    application->Frame(seconds);
}

void Simulation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Frame();
}

void Simulation::Wait(double seconds) {
    for (long left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and once more after the last: a limit of 10 s
    // allows 600 frames and 601 tests.
    for (long left = FramesIn(limitSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Simulation::PostPointer(EventType type, Vec2 position) {
    // Window events count y from the top: on a screen 1000 pixels high, y = 300 is posted as 700.
    Window().Post({.type = type, .position = {position.x, engine::Screen::Size().y - position.y}});
}

void Simulation::Press(Vec2 position) {
    PostPointer(EventType::MouseDown, position);
    Frame();
}

void Simulation::MoveTo(Vec2 position) {
    PostPointer(EventType::MouseMove, position);
    Frame();
}

void Simulation::Release(Vec2 position) {
    PostPointer(EventType::MouseUp, position);
    Frame();
}

void Simulation::Scroll(Vec2 position, float notches) {
    // The wheel event is posted without a position, so the pointer has to be moved there first.
    PostPointer(EventType::MouseMove, position);
    Window().Post({.type = EventType::Wheel, .wheel = notches});
    Frame();
}

void Simulation::Type(std::string text) {
    Window().Post({.type = EventType::Text, .text = std::move(text)});
    Frame();
}

void Simulation::PressKey(platform::Key key) {
    Window().Post({.type = EventType::KeyDown, .key = key});
    Window().Post({.type = EventType::KeyUp, .key = key});
    Frame();
}

void Simulation::Resize(engine::Vec2Int size) {
    Window().size = size;
    Frame();
}

void Simulation::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void Simulation::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    const long frames = FramesIn(seconds);
    // The default 0.2 s makes 12 moves, 14 frames with the press and the release. Zero seconds
    // makes none, so nothing is divided by zero.
    for (long frame = 1; frame <= frames; ++frame) MoveTo(engine::Lerp(from, to, static_cast<float>(frame) / frames));
    Release(to);
}

void Simulation::SetForeground(bool isForeground) {
    Window().Post({.type = isForeground ? EventType::Shown : EventType::FocusLost});
    Window().Post({.type = isForeground ? EventType::FocusGained : EventType::Hidden});
    application->PollEvents();
}

void Simulation::SkipClock(double seconds) {
    Clock().Advance(seconds);
}

void Simulation::Record(engine::LogLevel level, std::string_view text) {
    const std::lock_guard lock(logging);
    if (echo) engine::Log::WriteToStandardError(level, text);
    // An error goes into both lists, so taking the errors leaves it in the log.
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
    lines.emplace_back(text);
}

std::vector<std::string> Simulation::TakeErrors() {
    const std::lock_guard lock(logging);
    return std::exchange(errors, {});
}

std::vector<std::string> Simulation::TakeLog() {
    const std::lock_guard lock(logging);
    return std::exchange(lines, {});
}

platform::Picture Simulation::Screenshot() {
    if (!gpu) gpu = platform::MakeOffscreenGpu();
    return engine::Graphics::Capture(*gpu);
}

platform::ManualClock& Simulation::Clock() const {
    // The cast is unchecked and relies on the headless platform's clock being in place; Window,
    // Http and OpenedUrls rely on theirs likewise.
    return static_cast<platform::ManualClock&>(*Device().clock);
}

platform::ScriptedWindow& Simulation::Window() const {
    return static_cast<platform::ScriptedWindow&>(*Device().window);
}

platform::ScriptedHttp& Simulation::Http() const {
    return static_cast<platform::ScriptedHttp&>(*Device().http);
}

std::vector<std::string>& Simulation::OpenedUrls() const {
    return static_cast<platform::RecordingUrlOpener&>(*Device().urlOpener).opened;
}

namespace {

// A test may have put other services in their place, which keep no record.
template <class Recording, class Service>
const std::vector<std::string>& EventsOf(const std::unique_ptr<Service>& service) {
    static const std::vector<std::string> kNone;
    const auto* recording = dynamic_cast<const Recording*>(service.get());
    return recording ? recording->events : kNone;
}

}  // namespace

const std::vector<std::string>& Simulation::FirebaseEvents() const {
    return EventsOf<platform::RecordingFirebase>(Device().firebase);
}

const std::vector<std::string>& Simulation::GameAnalyticsEvents() const {
    return EventsOf<platform::RecordingGameAnalytics>(Device().gameAnalytics);
}

}  // namespace playtest
