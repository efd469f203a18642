/*
 * Waits frame by frame until a source has its text or the time limit passes, then reports the
 * outcome; the debug source stands in with a timed delay and a fixed text.
 */
#include "core/remote_config/remote_config_handler.h"

#include "core/remote_config/remote_config_controller.h"
#include "engine/base/time.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr double kTimeLimitSeconds = 20;
constexpr float kSimulatedDownloadSeconds = 0.5f;

}  // namespace

Routine RemoteConfigHandler::LoadConfig(std::function<void(bool)> configLoaded) {
    Init();
    // Unscaled time runs on while the game is paused or slowed.
    const double deadline = Time::UnscaledNow() + kTimeLimitSeconds;
    while (!IsLoaded()) {
        if (Time::UnscaledNow() > deadline) {
            OnTimeout();
            configLoaded(false);
            co_return;
        }
        co_await NextFrame();
    }
    // Runs before the callback, so that the callback already finds the new configuration.
    OnConfigLoaded();
    configLoaded(true);
}

void RemoteConfigDebugHandler::Init() {
    StartRoutine(SimulateDownload());
}

void RemoteConfigDebugHandler::OnConfigLoaded() {
    RemoteConfigController::Init(debugConfig);
}

Routine RemoteConfigDebugHandler::SimulateDownload() {
    co_await RealSeconds(kSimulatedDownloadSeconds);
    isLoaded = true;
}

}  // namespace Varnholt::Framework::Core
