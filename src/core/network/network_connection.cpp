/*
 * Finds out whether the internet answers and reports it through the callback. A device without a
 * network gets a delayed no and no request is sent; otherwise one HEAD request decides.
 */
#include "core/network/network_connection.h"

#include "engine/app/application.h"
#include "engine/app/web_request.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr double kTimeoutSeconds = 5;
constexpr float kOfflinePauseSeconds = 0.5f;  // long enough for the player to see that a retry was made
constexpr int kStatusOk = 200;

}  // namespace

Routine NetworkConnection::CheckConnection(std::function<void(bool)> callback) const {
    if (!Application::IsInternetReachable()) {
        co_await RealSeconds(kOfflinePauseSeconds);
        callback(false);
        co_return;
    }
    const WebRequest probe =
        WebRequest::Send({.url = SERVER_URL, .method = HttpMethod::Head, .timeoutSeconds = kTimeoutSeconds});
    const HttpResponse response = co_await probe;
    // A completed request is not enough, since a server may well answer with 404.
    callback(response.Succeeded() && response.status == kStatusOk);
}

}  // namespace Varnholt::Framework::Core
