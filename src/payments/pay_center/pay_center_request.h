// Requests to the pay centre, signed with MD5 over the parameters and the application secret.
//
//     QueryOrderRequest query(order_no, [](const std::string& text) { ... });
//     query.SetWaitName("DepositInfoUI");
//     query.Get();
#pragma once

#include "payments/http/signed_request.h"

namespace NetWorkPayC {

class PayCenterRequest : public NetWork::SignedRequest {
public:
    // Runs once, in a later frame, with the reply or with an error in the same form: see PayCenterResponse::ToObject.
    using delegate_OnResult = std::function<void(const std::string& text)>;

    static constexpr std::string_view nonceChars = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int defTimeOut = 30;

    delegate_OnResult OnResult;
    // Where it is set, it runs in OnResult's stead when the server gives no reply of its own: no answer by the last
    // attempt, or an HTTP error status. It is told why. Left unset, OnResult has the client's failure in a reply's
    // form, which reads like one of the server's.
    std::function<void(const std::string& failure)> OnNoReply;
    float delayRe = 0;  // seconds before each attempt
    std::string signature;

    explicit PayCenterRequest(delegate_OnResult onResult);

    void SetWaitName(const std::string& name) { waitName = "PayC_" + name; }
    // In place of the player's id now, which it carries from its creation.
    void SetAppUserId(int userId);

    // False when it is dropped, as it is while another to the same endpoint is on its way. OnResult then never runs.
    bool Post() const;
    bool Get() const;

    void AutoTimestampParam() { StampTime(true); }
    void GenSignature();
    // Each of these stamps and signs the request.
    std::string GenGetParams();
    void SetHttpFields(platform::HttpRequest& request);
    platform::HttpFields GenStrictFormFields();  // whole numbers and texts only
    std::string GenPostJsonData();
    std::vector<std::uint8_t> GenPostByteData();

    // In upper-case hexadecimal.
    static std::string Hash(std::string_view text);  // SHA-1
    static std::string GetMD5X2(std::string_view text);

protected:
    // One that is tried five times.
    PayCenterRequest(std::string endpoint, delegate_OnResult onResult);
};

struct LaunchPaypalRequest : PayCenterRequest {
    explicit LaunchPaypalRequest(delegate_OnResult onResult)
        : PayCenterRequest("payments/paypal", std::move(onResult)) {}
};

struct LaunchCashAppRequest : PayCenterRequest {
    explicit LaunchCashAppRequest(delegate_OnResult onResult)
        : PayCenterRequest("payments/citcon_cashapp", std::move(onResult)) {}
};

struct LaunchCreditCardRequest : PayCenterRequest {
    explicit LaunchCreditCardRequest(delegate_OnResult onResult)
        : PayCenterRequest("payments/credit_card", std::move(onResult)) {}
};

struct LaunchApplePayRequest : PayCenterRequest {
    explicit LaunchApplePayRequest(delegate_OnResult onResult)
        : PayCenterRequest("payments/apple_pay", std::move(onResult)) {}
};

struct QueryOrderRequest : PayCenterRequest {
    static constexpr std::string_view kEndpoint = "client/orders/query";

    QueryOrderRequest(std::string order_no, delegate_OnResult onResult);
};

struct GetMerchantRequest : PayCenterRequest {
    GetMerchantRequest(std::string group, delegate_OnResult onResult);
};

}  // namespace NetWorkPayC
