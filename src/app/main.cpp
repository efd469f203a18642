// The game in a desktop window.
#include <chrono>
#include <thread>

#include "app/command_line.h"
#include "engine/app/device.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/folder_lock.h"
#include "platform/stop_signal.h"
#include "scenes/build_list.h"

namespace {

using engine::Application;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kUsualRefreshRate = 60;
constexpr Seconds kPausedPollInterval{0.1};

Clock::duration FramePeriod() {
    const platform::RefreshRate display = engine::Device().window->DisplayRefreshRate();
    const bool isKnown = display.denominator != 0;
    const double refreshRate = isKnown ? 1.0 * display.numerator / display.denominator : kUsualRefreshRate;
    const int target = Application::TargetFrameRate();
    // At the display's rate, aim a little above it: the wait for the display then sets the pace, and no frame is late.
    const double rate = target > 0 && target + 1 < refreshRate ? target : refreshRate + 1;
    return std::chrono::duration_cast<Clock::duration>(Seconds(1 / rate));
}

void RunFrames(Application& application) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!Application::IsQuitting() && !platform::IsStopRequested()) {
        if (Application::IsPaused()) {
            std::this_thread::sleep_for(kPausedPollInterval);
            application.PollEvents();
            lastFrame = Clock::now();  // time in the background is no part of any frame
            continue;
        }
        const Clock::time_point now = Clock::now();
        application.Frame(Seconds(now - std::exchange(lastFrame, now)).count());
        due = std::max(due + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Play(const app::CommandLine& line) {
    const engine::ApplicationOptions options = line.ToApplicationOptions();
    const std::string dataFolder = line.dataFolder.empty() ? platform::DefaultDataFolder("mirefell") : line.dataFolder;
    const platform::FolderLock lock(dataFolder);
    Application application(platform::MakeDesktopPlatform({"Mirefell", dataFolder, line.size}), options);
    Varnholt::StartGame();
    RunFrames(application);
    if (Application::Failure()) throw std::runtime_error(*Application::Failure());
}

// A player who starts the game from a launcher sees no terminal.
void ShowFailure(const std::string& reason) {
    platform::ShowFailure("Mirefell", reason);
}

}  // namespace

int main(int argc, char** argv) {
    return app::Program{.name = "mirefell", .showFailure = ShowFailure}.Run(argc, argv, Play);
}
