/*
 * Polls the connection and keeps the last result in static state, which CheckInternet replaces and
 * IsInternetAvailable reads.
 */
#include "services/internet/internet_checker_service.h"

#include "engine/app/application.h"
#include "services/toast/toast_message.h"

namespace Varnholt::Framework {
namespace {

constexpr float kCheckIntervalSeconds = 2;

struct State {
    // A first check that finds the device online thus raises no event.
    bool isInternetAvailable = true;
};
Static<State> state;

}  // namespace

bool InternetCheckerService::IsInternetAvailable() {
    return state->isInternetAvailable;
}

void InternetCheckerService::OnCreate() {
    CallRepeating(0, kCheckIntervalSeconds, [this] { CheckInternet(); });
}

void InternetCheckerService::CheckInternet() const {
    const bool isOnline = !useDeviceReachability || Application::IsInternetReachable();
    // Stored before the event, so listeners that call IsInternetAvailable see the new state. False
    // after false ends here.
    if (std::exchange(state->isInternetAvailable, isOnline) == isOnline) return;
    if (const auto toasts = ToastMessage::Instance(); toasts && !isOnline) toasts->Show(kNoInternetMessage);
    OnInternetStateChanged(isOnline);
}

}  // namespace Varnholt::Framework
