// HTTP whose answers a test can supply. What it does not answer goes to the real network.
#pragma once

#include <memory>
#include <optional>

#include "platform/http.h"

namespace platform {

class ScriptedHttp final : public Http {
public:
    explicit ScriptedHttp(std::unique_ptr<Http> network) : network(std::move(network)) {}

    RequestId Send(HttpRequest request, Callback done) override;
    void Abort(RequestId id) override;
    void Poll() override;
    bool IsBusy() const override { return network->IsBusy(); }
    bool IsReachable() const override { return reachable; }

    // Asked as each request is sent; its answer is delivered by the next poll.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> responder;
    // While set, the responder's answers are kept back, as by a slow server.
    bool holdAnswers = false;
    // While set, an unanswered request to another machine fails without being sent.
    bool loopbackOnly = false;
    bool reachable = true;
    std::vector<HttpRequest> sent;

private:
    struct Answer {
        RequestId id;
        HttpResponse response;
        Callback done;
    };

    std::unique_ptr<Http> network;
    std::vector<Answer> answers;
    RequestId lastId = RequestId{1} << 32;  // clear of the network's own
};

}  // namespace platform
