#include "payments/game_server/charge_messages.h"

#include "payments/module/server_time_tool.h"

namespace NetWork {
namespace {

constexpr int kCommitTimeOut = 150;

}  // namespace

bool IsBeforeRiskEnd(std::optional<int> risk_charge_end_time) {
    return risk_charge_end_time && ServerTimeTool::ServerTimeSpanSecondsInt32() < *risk_charge_end_time;
}

ChargeCreateRequest::ChargeCreateRequest(const std::string& method, std::string channel, int charge_id,
                                         delegate_OnResult onResult)
    : HttpRequest("charge/create/" + platform::UrlEncode(method), std::move(onResult)) {
    AddParam("name", std::move(channel));
    AddParam("charge_id", charge_id);
}

ChargeWebviewCommitRequest::ChargeWebviewCommitRequest(std::string order_id, std::string end_url,
                                                       std::string url_params, delegate_OnResult onResult)
    : HttpRequest(std::string(kEndpoint), std::move(onResult)) {
    repeat = 5;
    repeatSpace = 0;
    timeout = kCommitTimeOut;
    CallOnceWhenError = true;
    AddParam("order_id", std::move(order_id));
    if (!end_url.empty()) AddParam("end_url", std::move(end_url));
    if (!url_params.empty()) AddParam("url_params", std::move(url_params));
}

ChargeFormCommitRequest::ChargeFormCommitRequest(delegate_OnResult onResult)
    : HttpRequest("charge/form/commit", std::move(onResult)) {
    timeout = kCommitTimeOut;
}

std::string ChannelOfOrderId(std::string_view order_id) {
    const std::size_t mark = order_id.rfind('_');
    return std::string(order_id.substr(0, mark == std::string_view::npos ? 0 : mark));
}

const std::string& ChargeCreateCreditData::ChannelName() {
    if (_channel.empty()) _channel = ChannelOfOrderId(order_id);
    return _channel;
}

std::string ChargeCreateCreditData::ErrorEx() const {
    constexpr int kBadRequest = 400;
    if (!error_code) return {};
    return error_code == kBadRequest ? "Fail" : error;
}

}  // namespace NetWork
