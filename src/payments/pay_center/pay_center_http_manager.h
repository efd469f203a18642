// Sends the pay centre's requests, one at a time for each endpoint, and repeats those that get no answer.
#pragma once

#include <map>
#include <optional>

#include "engine/app/web_request.h"
#include "payments/module/instance_component_base.h"
#include "payments/pay_center/pay_center_request.h"

namespace NetWorkPayC {

class PayCenterHttpManager final : public InstanceComponentBase<PayCenterHttpManager> {
public:
    static constexpr const char* APIVersion = "v1";

    // False when the request is dropped.
    static bool Post(PayCenterRequest task);
    static bool Get(PayCenterRequest task);
    // Ends the request to `api`, whether on its way or waiting to be sent again: it is not sent again, its caller
    // hears nothing of it, and the endpoint takes another request at once. False where there was none.
    static bool Abort(std::string_view api);

private:
    // A request that holds its endpoint, from its post to its end.
    struct Sending {
        std::uint64_t serial = 0;
        engine::RoutineHandle routine;
        const PayCenterRequest* task = nullptr;     // in the routine's frame
        std::optional<engine::WebRequest> attempt;  // the one on its way, if any
    };

    void OnStart() override;
    engine::Routine Send(PayCenterRequest task, std::uint64_t serial);
    platform::HttpRequest Build(PayCenterRequest& task) const;
    void OnRequestFinished(const PayCenterRequest& task, const platform::HttpResponse& answer);
    // The endpoint's entry while it is still this request's own, not a later one's.
    Sending* Own(const std::string& api, std::uint64_t serial);

    std::map<std::string, Sending, std::less<>> uniqueAPIs;  // sending, or waiting to send again
    std::uint64_t serials = 0;
    std::string APIURL;
};

}  // namespace NetWorkPayC
