// An HTTP request on its way, answered on the main thread in a later frame: by callback, or in a routine.
//
//     const WebRequest probe = WebRequest::Send({.url = url, .method = HttpMethod::Head, .timeoutSeconds = 5});
//     const HttpResponse response = co_await probe;
#pragma once

#include <memory>
#include <optional>

#include "engine/routine/routine.h"
#include "platform/http.h"

namespace engine {

using platform::HttpFields;
using platform::HttpMethod;
using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpResponse;

// A handle: the request goes on when it is dropped.
class WebRequest {
public:
    using Callback = platform::Http::Callback;

    static WebRequest Send(HttpRequest request, Callback done = {});
    // The callback is skipped when its owner is gone by then.
    static WebRequest Send(HttpRequest request, const Tracked* owner, Callback done);

    // POST requests with their content type set.
    static HttpRequest Form(std::string url, const HttpFields& fields);
    static HttpRequest JsonPost(std::string url, std::string json);

    bool IsDone() const { return response->has_value(); }
    // Throws until it is done.
    const HttpResponse& Response() const { return response->value(); }
    // It then ends as Aborted.
    void Abort() const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> routine) const;
    HttpResponse await_resume() const { return Response(); }

private:
    WebRequest() = default;

    std::shared_ptr<std::optional<HttpResponse>> response = std::make_shared<std::optional<HttpResponse>>();
    platform::Http::RequestId id = 0;
};

}  // namespace engine
