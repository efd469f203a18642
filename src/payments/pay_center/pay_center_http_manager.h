// Sends the pay centre's requests, one at a time for each endpoint, and repeats those that get no answer.
#pragma once

#include <set>

#include "payments/module/instance_component_base.h"
#include "payments/pay_center/pay_center_request.h"

namespace NetWorkPayC {

class PayCenterHttpManager final : public InstanceComponentBase<PayCenterHttpManager> {
public:
    static constexpr const char* APIVersion = "v1";

    // False when the request is dropped.
    static bool Post(PayCenterRequest task);
    static bool Get(PayCenterRequest task);

private:
    void OnStart() override;
    engine::Routine Send(PayCenterRequest task);
    platform::HttpRequest Build(PayCenterRequest& task) const;
    void OnRequestFinished(const PayCenterRequest& task, const platform::HttpResponse& answer);

    std::set<std::string> uniqueAPIs;  // sending, or waiting to send again
    std::string APIURL;
};

}  // namespace NetWorkPayC
