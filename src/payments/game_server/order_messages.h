// Pay-centre orders that are placed through the game server. The game sends none of these.
#pragma once

#include "payments/game_server/charge_messages.h"
#include "payments/game_server/kyc_messages.h"

namespace NetWork {

// Describes the exchange for a pay-centre order: ask for the channels, place the order, then query
// it. The app_order_id in the order's reply is of the kind that the query request takes, which
// links the two steps. Between them, the order's step field tells through the risk methods whether
// it is held up. Each reply wraps its data struct in Reply, so data has to be tested before it is
// read.
struct ChargeChannelPayCRequest : HttpRequest {
    explicit ChargeChannelPayCRequest(delegate_OnResult onResult)
        : HttpRequest("payment/user/channel", std::move(onResult)) {}
};

struct ChargeChannelPayCData {
    std::vector<std::string> white_list;
    engine::Json channel_list;  // a list of texts for each channel's name, in the server's order
};
BOOST_DESCRIBE_STRUCT(ChargeChannelPayCData, (), (white_list, channel_list))

struct ChargeChannelPayCResponse : Reply<ChargeChannelPayCData> {
    // Builds a new list on each call and leaves the reply as it was.
    std::vector<ChargeChannel> ToChargeChannels() const;
};
// Needed although the struct adds no field: a Boost.Describe description isn't inherited. Naming
// Reply as the base makes data and the fields of Response reachable from here.
BOOST_DESCRIBE_STRUCT(ChargeChannelPayCResponse, (Reply<ChargeChannelPayCData>), ())

struct CraeteOrderPayCRequest : HttpRequest {
    CraeteOrderPayCRequest(std::string name, int charge_id, int use_channel_recommend, delegate_OnResult onResult);
};

struct CraeteOrderPayCData {
    std::string app_order_id;
    double amount = 0;
    std::string call_back_url;
    std::string currency;
    int charge_id = 0;
    std::string step;
    std::optional<int> risk_charge_end_time;
    bool except_risk_control = false;
    std::string app_data;
    std::vector<std::string> white_list;
    KycInfo kyc_info;
    // Not constant after parsing: GetExtraParamJson adds keys to it in place.
    engine::Json extra_params;

    bool IsRiskStep() const { return step == "risk_control"; }
    // All three parts must hold, tested from left to right. With step "risk_control" and
    // except_risk_control true the result is false, and the end time isn't looked at.
    bool IsInRisk() const { return IsRiskStep() && !except_risk_control && IsBeforeRiskEnd(risk_charge_end_time); }
    // Excludes IsRiskStep, as both compare the same step with different texts.
    bool IsRiskUser() const { return step == "risk_user"; }
    // Adds the device's description to extra_params. Empty when one of its keys is there already.
    std::string GetExtraParamJson();
};
BOOST_DESCRIBE_STRUCT(CraeteOrderPayCData, (),
                      (app_order_id, amount, call_back_url, currency, charge_id, step, risk_charge_end_time,
                       except_risk_control, app_data, white_list, kyc_info, extra_params))
using CraeteOrderPayCResponse = Reply<CraeteOrderPayCData>;

struct QueryOrderPayCRequest : HttpRequest {
    QueryOrderPayCRequest(std::string app_order_id, delegate_OnResult onResult);
};

struct QueryOrderPayCData {
    int id = 0;
    std::string order_no;
    std::string app_order_id;
    int charge_id = 0;
    double amount = 0;
    int status = 0;
    std::string source_name;
    Balance balance;
    double net_amount = 0;
    // Empty when there is no recommendation, so test it before use; balance and adjust, by
    // contrast, are always there, with default values at worst.
    std::optional<Commodity> recommend_charge;
    // The order's own error, held apart from the code and error of the Response around it.
    int error_code = 0;
    std::string error_msg;
    std::string tips_msg;
    std::optional<KYCOptionalInfoData> kyc_info_optional;
    AdjustData adjust;

    // This and the next two return references into this object, so they must not outlive the
    // reply.
    const std::string& ChannelName() const { return source_name; }
    const std::string& ErrorMsg() const { return error_msg; }
    // Falls back to the error text: an empty tips_msg with error_msg "declined" gives "declined".
    // Empty only when both are.
    const std::string& TipsMsg() const { return tips_msg.empty() ? error_msg : tips_msg; }
};
BOOST_DESCRIBE_STRUCT(QueryOrderPayCData, (),
                      (id, order_no, app_order_id, charge_id, amount, status, source_name, balance, net_amount,
                       recommend_charge, error_code, error_msg, tips_msg, kyc_info_optional, adjust))
using QueryOrderPayCResponse = Reply<QueryOrderPayCData>;

}  // namespace NetWork
