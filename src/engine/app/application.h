// One run of the game on a platform: it owns the device and the world, and turns window events into frames.
// There is one at a time. Its static functions are what game code calls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace platform {
struct Platform;
}

namespace engine {

// Settings merged over the shipped ones.
struct SettingsOverride {
    std::string source;  // what error messages call it: its file
    std::string json;
};

struct ApplicationOptions {
    std::uint64_t seed = 0;
    std::vector<SettingsOverride> settings;
    // An asset folder's name ("levels") and the folder to use in its place.
    std::vector<std::pair<std::string, std::string>> assetFolders;
};

class Application {
public:
    // Raised after the components' own callbacks.
    static inline StaticEvent<bool> OnFocusChanged;
    static inline StaticEvent<bool> OnPauseChanged;
    // Raised at shutdown, after focus is lost and while every object still exists: finish pending writes here.
    static inline StaticEvent<> OnQuitting;

    // Throws when the assets are missing or the settings are not JSON.
    Application(platform::Platform device, const ApplicationOptions& options);
    Application(const Application&) = delete;
    // Ends as on a phone: focus is lost, the game is paused, pending writes finish. Every Static is reset.
    ~Application();

    // Takes in the window's events, then runs a frame that took this much real time.
    // It is drawn and presented only when it differs from the last, so the caller must keep the pace.
    void Frame(double seconds);
    // The first half alone, for while the game is paused.
    void PollEvents();

    static bool IsRunning();
    // The host ends the application after this frame.
    static void Quit();
    static bool IsQuitting();
    // Quits because going on makes no sense; the host shows the first reason given.
    static void Fail(std::string reason);
    static const std::optional<std::string>& Failure();

    static bool HasFocus();
    // In the background: minimised, on a desktop, where a visit to the browser only takes the focus away.
    static bool IsPaused();
    static bool IsInternetReachable();
    static std::string Version();

    // 0 or less for the display's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    struct State;

private:
    std::unique_ptr<State> state;
};

}  // namespace engine
