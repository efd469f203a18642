// Sends the pay centre's requests, one at a time for each endpoint, and repeats those that get no answer.
#pragma once

#include "payments/http/endpoint_holds.h"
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
    void OnStart() override;
    engine::Routine Send(PayCenterRequest task, std::uint64_t serial);
    platform::HttpRequest Build(PayCenterRequest& task) const;
    void OnRequestFinished(const PayCenterRequest& task, const platform::HttpResponse& answer);

    NetWork::EndpointHolds uniqueAPIs;  // sending, or waiting to send again
    std::string APIURL;
};

}  // namespace NetWorkPayC
