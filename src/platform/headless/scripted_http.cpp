/*
 * Notes each request, then either queues an answer for `Poll` or passes the request to the wrapped
 * network. The responder's answer comes first, then the refusal under `loopbackOnly`. Queued
 * answers have ids above 2^32, so `Abort` can offer an id to both sides.
 */
#include "platform/headless/scripted_http.h"

namespace platform {

Http::RequestId ScriptedHttp::Send(HttpRequest request, Callback done) {
    sent.push_back(request);
    std::optional<HttpResponse> response = responder ? responder(request) : std::nullopt;
    if (!response && loopbackOnly && !IsLoopbackUrl(request.url)) {
        response = HttpResponse{.outcome = HttpOutcome::Error, .error = "Could not resolve host"};
    }
    if (!response) return network->Send(std::move(request), std::move(done));
    if (response->finalUrl.empty()) response->finalUrl = request.url;
    answers.push_back({++lastId, std::move(*response), std::move(done)});
    return lastId;
}

void ScriptedHttp::Abort(RequestId id) {
    network->Abort(id);
    for (Answer& answer : answers) {
        if (answer.id == id) answer.response = {.outcome = HttpOutcome::Aborted, .error = "Request aborted"};
    }
}

void ScriptedHttp::Poll() {
    if (!holdAnswers) {
        // The queue is emptied first, so an answer queued by a callback waits for the next poll.
        for (const Answer& answer : std::exchange(answers, {})) {
            if (answer.done) answer.done(answer.response);
        }
    }
    network->Poll();
}

}  // namespace platform
