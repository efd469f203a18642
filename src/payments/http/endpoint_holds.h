// Which request holds each endpoint, from its post to its end. Both clients send one request at a time to an endpoint,
// and may end the one that holds it early, so that another can take it at once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/web_request.h"
#include "engine/routine/routine.h"
#include "payments/http/signed_request.h"

namespace NetWork {

class EndpointHolds {
public:
    // A request that holds its endpoint, and the routine that sends it.
    struct Hold {
        std::uint64_t serial = 0;
        engine::RoutineHandle routine;
        const SignedRequest* task = nullptr;        // in the routine's frame
        std::optional<engine::WebRequest> attempt;  // the one on its way, if any
    };

    // The serial of a new request to `api`, or none where another holds it.
    std::optional<std::uint64_t> Take(const std::string& api);
    // The endpoint's hold while it is still that request's own, not a later one's.
    Hold* Own(std::string_view api, std::uint64_t serial);
    // Its request has ended.
    void Free(std::string_view api);
    // Ends the request that holds `api`, on its way or waiting to be sent again: its wait is hidden, and its routine is
    // stopped before its attempt is aborted, so that nothing of it runs then. The endpoint is free at once. False where
    // none holds it.
    bool Abort(std::string_view api);

private:
    std::map<std::string, Hold, std::less<>> holds;
    std::uint64_t serials = 0;
};

}  // namespace NetWork
