/*
 * Sends HTTP requests through the device and hands over the answer by callback, through the handle
 * or to a waiting routine. The handle and the receiving function share one optional response:
 * filling it makes the request done, and a routine waits for just that.
 */
#include "engine/app/web_request.h"

#include "engine/app/device.h"
#include "engine/base/log.h"

namespace engine {
namespace {

HttpRequest Post(std::string url, const char* contentType, std::string body) {
    return {std::move(url), HttpMethod::Post, {{"Content-Type", contentType}}, std::move(body)};
}

}  // namespace

WebRequest WebRequest::Send(HttpRequest request, Callback done) {
    WebRequest sent;
    // Holds its own share of the response, so the answer has a place to go even if the handle is
    // dropped. It is stored before the callback runs.
    const auto receive = [response = sent.response, done = std::move(done)](const HttpResponse& answer) {
        *response = answer;
        if (done) Guarded([&] { done(answer); });
    };
    sent.id = Device().http->Send(std::move(request), receive);
    return sent;
}

WebRequest WebRequest::Send(HttpRequest request, const Tracked* owner, Callback done) {
    // Keeps the owner's id, not its pointer, because the owner may be gone when the answer comes.
    // The owner must exist at the call, and the callback must not be empty.
    return Send(std::move(request), [owner = owner->Id(), done = std::move(done)](const HttpResponse& answer) {
        if (owner.IsAlive()) done(answer);
    });
}

HttpRequest WebRequest::Form(std::string url, const HttpFields& fields) {
    return Post(std::move(url), "application/x-www-form-urlencoded", platform::EncodeForm(fields));
}

HttpRequest WebRequest::JsonPost(std::string url, std::string json) {
    return Post(std::move(url), "application/json", std::move(json));
}

void WebRequest::Abort() const {
    Device().http->Abort(id);
}

void WebRequest::await_suspend(std::coroutine_handle<> routine) const {
    const auto isOver = [](void* answer) { return static_cast<std::optional<HttpResponse>*>(answer)->has_value(); };
    // The wait gets a bare pointer; the handle's share keeps the response alive.
    Wait{Wait::Kind::Condition, 0, isOver, response.get()}.await_suspend(routine);
}

}  // namespace engine
