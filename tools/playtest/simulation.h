// An application on the headless platform, run frame by frame and touched as a player would touch it.
// Positions are the engine's: pixels from the bottom left.
#pragma once

#include <mutex>

#include "engine/app/application.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/scripted_http.h"
#include "platform/headless/scripted_window.h"

namespace playtest {

class Simulation {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Nothing runs until Launch. The log is collected from here on; `echo` also sends it to standard error.
    explicit Simulation(bool echo);
    Simulation(const Simulation&) = delete;
    ~Simulation();

    void Launch(const platform::HeadlessOptions& device, const engine::ApplicationOptions& options);
    // As the window's close button does.
    void Shutdown();

    // One frame of that length. The device clock follows, and while a real request is in flight so does real time.
    void Frame(double seconds = kFrameSeconds);
    void Step(int frames = 1);
    void Wait(double seconds);
    // False when the condition does not hold within that much simulated time.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    // Each of these is followed by a frame.
    void Press(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    void Release(engine::Vec2 position);
    void Scroll(engine::Vec2 position, float notches);
    void Type(std::string text);
    void PressKey(platform::Key key);
    void Resize(engine::Vec2Int size);

    void Tap(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    // Focus and pause change together, as on a phone. No frame runs.
    void SetForeground(bool isForeground);
    // The device clock jumps. No frame runs.
    void SkipClock(double seconds);

    // The error lines, or all lines, logged since each was last called.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeLog();

    // The scene as the real renderer draws it now. The first call makes the GPU context.
    platform::Picture Screenshot();

    platform::ManualClock& Clock() const;
    platform::ScriptedWindow& Window() const;
    platform::ScriptedHttp& Http() const;
    std::vector<std::string>& OpenedUrls() const;
    // What each analytics service was told, one line of JSON an event, in the order they came.
    const std::vector<std::string>& FirebaseEvents() const;
    const std::vector<std::string>& GameAnalyticsEvents() const;

private:
    void Record(engine::LogLevel level, std::string_view text);
    void PostPointer(platform::WindowEvent::Type type, engine::Vec2 position);

    bool echo;
    std::mutex logging;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    engine::Log::Sink formerSink;
    std::unique_ptr<platform::Gpu> gpu;
    std::optional<engine::Application> application;
};

}  // namespace playtest
