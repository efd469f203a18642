// The game server's charges. The game sends ChargeCreateRequest and ChargeWebviewCommitRequest.
#pragma once

#include "payments/game_server/http_request.h"
#include "payments/game_server/response.h"
#include "payments/http/page_monitor.h"
#include "payments/module/commodity.h"

namespace NetWork {

struct Balance {
    double money = 0;
    int chips = 0;
    double bonus = 0;

    double Cash() const { return money + bonus; }
    int Diamond() const { return chips; }
};
BOOST_DESCRIBE_STRUCT(Balance, (), (money, chips, bonus))

struct AdjustData {
    double amount = 0;
    int is_push = 0;
};
BOOST_DESCRIBE_STRUCT(AdjustData, (), (amount, is_push))

// Whether a payer's risk window, which ends at that Unix time, is still open.
bool IsBeforeRiskEnd(std::optional<int> risk_charge_end_time);

struct ChargeCreateRequest : HttpRequest {
    ChargeCreateRequest(const std::string& method, std::string channel, int charge_id, delegate_OnResult onResult);
};

struct ChargeCreateData {
    std::string step;
    int charge_id = 0;
    std::string order_id;
    std::string url;
    std::optional<int> risk_charge_end_time;
    PageMonitor monitor;

    bool IsRiskStep() const { return step == "risk_control"; }
    bool IsInRisk() const { return IsRiskStep() && IsBeforeRiskEnd(risk_charge_end_time); }
};
BOOST_DESCRIBE_STRUCT(ChargeCreateData, (), (step, charge_id, order_id, url, risk_charge_end_time, monitor))
using ChargeCreateResponse = Reply<ChargeCreateData>;

struct ChargeWebviewCommitRequest : HttpRequest {
    static constexpr std::string_view kEndpoint = "charge/webview/commit";

    ChargeWebviewCommitRequest(std::string order_id, std::string end_url, std::string url_params,
                               delegate_OnResult onResult);
};

struct ChargeWebviewCommitData {
    std::string step;
    int charge_id = 0;
    int status = 0;
    std::string order_id;
    Balance balance;
    std::int64_t user_id = 0;
    int id = 0;
    std::string error;
    int error_handle = 0;
    std::optional<int> charge_activity_id;
    Balance charge_amount;
    std::string channel;
    std::string net_amount;
    AdjustData adjust;

    bool IsPaid() const { return status == 3; }
};
BOOST_DESCRIBE_STRUCT(ChargeWebviewCommitData, (),
                      (step, charge_id, status, order_id, balance, user_id, id, error, error_handle, charge_activity_id,
                       charge_amount, channel, net_amount, adjust))
using ChargeWebviewCommitResponse = Reply<ChargeWebviewCommitData>;

struct ChargeChannelRequest : HttpRequest {
    explicit ChargeChannelRequest(delegate_OnResult onResult) : HttpRequest("charge/channel", std::move(onResult)) {}
};

struct ChargeChannel {
    std::string name;
    std::string method;
    std::string merchant_id;
};
BOOST_DESCRIBE_STRUCT(ChargeChannel, (), (name, method, merchant_id))
using ChargeChannelResponse = Reply<std::vector<ChargeChannel>>;

struct ChargeMallRequest : HttpRequest {
    explicit ChargeMallRequest(delegate_OnResult onResult) : HttpRequest("charge/mall", std::move(onResult)) {}
};

struct ChargeMallData {
    struct Config {
        std::string diamond;
    };

    std::vector<Commodity> list;
    Config config;
    std::vector<Commodity> season_card_list;
};
BOOST_DESCRIBE_STRUCT(ChargeMallData::Config, (), (diamond))
BOOST_DESCRIBE_STRUCT(ChargeMallData, (), (list, config, season_card_list))

struct ChargeMallResponse : Reply<ChargeMallData> {
    using Commodity = NetWork::Commodity;
};
BOOST_DESCRIBE_STRUCT(ChargeMallResponse, (Reply<ChargeMallData>), ())

struct ChargeCreateCreditRequest : HttpRequest {
    explicit ChargeCreateCreditRequest(delegate_OnResult onResult)
        : HttpRequest("charge/create/credit_card", std::move(onResult)) {}
};

// "cash_app" for the order id "cash_app_123"; empty when nothing stands before a "_".
std::string ChannelOfOrderId(std::string_view order_id);

struct ChargeCreateCreditData {
    std::string step;
    int charge_id = 0;
    std::string order_id;
    std::string url;
    std::string js;
    PageMonitor monitor;
    std::vector<JavaScript> javascript;
    std::vector<FormField> fields;
    std::string _channel;
    std::int64_t user_id = 0;
    std::optional<int> id;
    std::string error;
    std::optional<int> error_handle;
    std::optional<int> error_code;
    std::optional<int> charge_activity_id;
    std::string channel;

    const std::string& ChannelName();
    bool WaitForm() const { return step == "wait_form" && !fields.empty(); }
    bool Failed() const { return error_code.has_value(); }
    const std::string& Error() const { return error; }
    int ErrorCode() const { return error_code.value_or(0); }
    std::string ErrorEx() const;
};
BOOST_DESCRIBE_STRUCT(ChargeCreateCreditData, (),
                      (step, charge_id, order_id, url, js, monitor, javascript, fields, _channel, user_id, id, error,
                       error_handle, error_code, charge_activity_id, channel))
using ChargeCreateCreditResponse = Reply<ChargeCreateCreditData>;

struct ChargeRecommendChannelRequest : HttpRequest {
    explicit ChargeRecommendChannelRequest(delegate_OnResult onResult)
        : HttpRequest("charge/recommend/channel", std::move(onResult)) {}
};

struct ChargeRecommendChannelData {
    std::string channel;
    std::vector<FormField> fields;
};
BOOST_DESCRIBE_STRUCT(ChargeRecommendChannelData, (), (channel, fields))
using ChargeRecommendChannelResponse = Reply<ChargeRecommendChannelData>;

struct ChargeFormCommitRequest : HttpRequest {
    explicit ChargeFormCommitRequest(delegate_OnResult onResult);
};
using ChargeFormCommitResponse = Response;

}  // namespace NetWork
