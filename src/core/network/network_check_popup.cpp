/*
 * Runs a loop that waits, probes the connection and, on a failure, stops game time and shows the
 * canvas. A click on the retry button starts a second routine that probes again. The two meet at
 * the canvas: hiding it is what lets the loop restore time and go on. Init must run first, because
 * it fetches the canvas and starts the loop.
 */
#include "core/network/network_check_popup.h"

#include "engine/app/application.h"
#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/ui/ui_utils.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float kCheckIntervalSeconds = 5;

Static<bool> forceCheck;

}  // namespace

void NetworkCheckPopup::SetForceCheck(bool value) {
    *forceCheck = value;
}

void NetworkCheckPopup::Init(std::string probeUrl) {
    canvas = GetComponent<Canvas>();
    canvas->SetEnabled(false);
    Object().KeepAcrossLoads();
    ShowRetrying(false);
    UIUtils::MatchSize(*GetComponent<CanvasScaler>());
    retryButton->onClick.Add(this, &NetworkCheckPopup::OnRetryButtonClicked);
    networkConnection = NetworkConnection(std::move(probeUrl));
    checkRoutine = StartRoutine(Watch());
}

void NetworkCheckPopup::OnRetryButtonClicked() {
    // One retry at a time: a click during a running probe is dropped.
    if (isLoading) return;
    AudioController::PlayButtonSound();
    StartRoutine(Retry());
}

Routine NetworkCheckPopup::Watch() {
    while (true) {
        co_await RealSeconds(kCheckIntervalSeconds);
        // The device's own report saves a request, unless a check is forced.
        if (Application::IsInternetReachable() && !*forceCheck) continue;
        co_await Probe();
        if (isOnline) continue;

        // Kept so that a game already slowed or paused returns to that scale, not to 1.
        const float timeScale = Time::Scale();
        Time::SetScale(0);
        canvas->SetEnabled(true);
        while (canvas->Enabled()) co_await NextFrame();
        Time::SetScale(timeScale);
    }
}

Routine NetworkCheckPopup::Retry() {
    ShowRetrying(true);
    co_await Probe();
    // After a success too, so that the next outage opens on the message.
    ShowRetrying(false);
    if (isOnline) canvas->SetEnabled(false);
}

Routine NetworkCheckPopup::Probe() {
    return networkConnection.CheckConnection([this](bool answer) { isOnline = answer; });
}

void NetworkCheckPopup::ShowRetrying(bool isRetrying) {
    isLoading = isRetrying;
    textObject->SetActive(!isRetrying);
    loadingObject->SetActive(isRetrying);
}

}  // namespace Varnholt::Framework::Core
