// Real requests, answered within the frame that makes them, so that a run with a server is repeatable too.
#pragma once

#include <chrono>
#include <thread>

#include "platform/desktop/curl_http.h"

namespace test {

inline platform::HttpResponse FetchNow(platform::HttpRequest request) {
    if (!platform::IsLoopbackUrl(request.url)) {
        return {.outcome = platform::HttpOutcome::Error, .error = "Could not resolve host"};
    }
    request.timeoutSeconds = 0;  // the machine may be busy
    std::optional<platform::HttpResponse> response;
    const std::unique_ptr<platform::Http> http = platform::MakeCurlHttp();
    http->Send(std::move(request), [&response](const platform::HttpResponse& answer) { response = answer; });
    for (http->Poll(); !response; http->Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return *response;
}

}  // namespace test
