#include "payments/pay_center/pay_center_call.h"

#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/pay_center/pay_center_request.h"
#include "payments/toolbox/helper_funcs.h"

namespace NetWorkPayC {
namespace {

constexpr std::pair<const char*, const char*> kTestPayment[] = {
    {"currency", "USD"},    {"country", "US"},      {"card_number", "4242424242424242"},
    {"cvc", "123"},         {"year", "2099"},       {"month", "12"},
    {"first_name", "Test"}, {"last_name", "Payer"}, {"email", "payer@example.com"},
    {"white_list", ""},
};

// Those of the one country whose cards are taken.
constexpr std::pair<int, std::string_view> kTimeZones[] = {
    {-10, "Pacific/Honolulu"}, {-9, "America/Anchorage"}, {-8, "America/Los_Angeles"}, {-7, "America/Denver"},
    {-7, "America/Phoenix"},   {-6, "America/Chicago"},   {-5, "America/New_York"},
};

}  // namespace

void PayCenterCall::Test() {
    LaunchCreditCardRequest request({});
    request.AddParam("app_order_id", HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId()));
    request.AddParam("amount", 1.0);
    request.AddParam("callback_url", FunctionDefine::Instance->CardCallbackUrl());
    for (const auto& [key, value] : kTestPayment) request.AddParam(key, value);
    request.Post();
}

void PayCenterCall::LogTimeZone(int utcOffsetHours) {
    for (const auto& [hours, name] : kTimeZones) {
        if (hours == utcOffsetHours) DebugLog::Log("UTC{:+} is {}", hours, name);
    }
}

}  // namespace NetWorkPayC
