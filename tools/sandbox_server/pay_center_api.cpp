/*
 * Answers the two calls of a payment centre: the launch of a payment and the query of an order.
 * Both first run the request through the shared checks, and a refusal is sent as an ordinary JSON
 * body that carries its own error code. A launch finds or opens an order in the site's order book,
 * and the scenario stored with that order then shapes the reply. A query looks the same order up
 * by its number, so what was chosen at launch also decides what later queries report.
 */
#include <nlohmann/json.hpp>

#include "sandbox_server/endpoints.h"

namespace sandbox {
namespace {

using Json = nlohmann::ordered_json;

enum ErrorCode { kBadSignature = 401, kDeclined = 402, kUnknownOrder = 404, kBadParameter = 422 };

Json Success(Json data) {
    return {{"info", "ok"}, {"status", 1}, {"data", std::move(data)}};
}

Json Failure(ErrorCode code, const std::string& message) {
    return {{"info", ""}, {"status", 0}, {"error", {{"error_code", code}, {"error_msg", message}}}};
}

// Names and ids in a reply can come from the request. With the default handler, dump throws on
// text that is not valid UTF-8; here the bad bytes are replaced.
Answer Send(const Json& reply) {
    return {reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// At most one point, with at most two digits after it: in "12.50" the point is at 2 and 5 - 2 = 3
// passes, while "12.505" gives 4 and fails. The last test wants a digit other than zero, so "0.00"
// and an empty text are refused.
bool IsWholeCents(const std::string& amount) {
    const std::size_t point = amount.find('.');
    const bool hasAtMostTwoDecimals =
        point == std::string::npos || (point == amount.rfind('.') && amount.size() - point <= 3);
    return amount.find_first_not_of("0123456789.") == std::string::npos && hasAtMostTwoDecimals &&
           amount.find_first_not_of("0.") != std::string::npos;
}

// The key and signature come first, so a badly signed request gets 401 even when fields are
// missing too. Once this returns nothing, every required field is present and not empty, and
// callers rely on that when they read them with at().
std::optional<Json> Refusal(const Site& site, const Fields& fields, std::vector<const char*> required) {
    if (ValueOf(fields, "app_key") != site.keys.appKey || !HasPayCenterSignature(fields, site.keys)) {
        return Failure(kBadSignature, "The application key or the signature is wrong");
    }
    required.insert(required.end(), {"nonce", "app_user_id", "timestamp"});
    for (const std::string name : required) {
        if (ValueOf(fields, name).empty()) return Failure(kBadParameter, name + " is missing");
    }
    return std::nullopt;
}

std::optional<Json> LaunchRefusal(const Site& site, const Fields& fields, bool isCard) {
    std::vector<const char*> required{"app_order_id", "amount", "callback_url", "currency"};
    if (isCard) {
        required.insert(required.end(),
                        {"country", "card_number", "cvc", "year", "month", "first_name", "last_name", "email"});
    }
    // Must come before the amount is read: at() would throw for a field that Refusal had not yet
    // found.
    if (std::optional<Json> refusal = Refusal(site, fields, required)) return refusal;
    if (!IsWholeCents(fields.at("amount"))) return Failure(kBadParameter, "amount is not a sum in whole cents");
    return std::nullopt;
}

const char* StepOf(Scenario scenario) {
    using enum Scenario;
    switch (scenario) {
        case Page:
        case BadScript:
        case RiskExpired: return "webview";
        case Browser: return "browser";
        case WaitForm: return "wait_form";
        case RiskControl: return "risk_control";
        case UnknownStep: return "mystery";
        // Covers the scenarios that look normal at launch and differ later, such as WrongOrder and
        // BrokenQuery, which only show in QueryOrder.
        default: return "complete";
    }
}

Json LaunchData(const Site& site, const Order& order) {
    Json data{{"step", StepOf(order.scenario)},          {"order_no", order.number},
              {"app_order_id", order.appOrderId},        {"url", PageUrl(site, kPayPath, order)},
              {"status", static_cast<int>(order.state)}, {"monitor", {{"sub_string", Json::array({kEndPath})}}}};
    // Only card replies go on to carry helpers and extra form fields.
    if (order.channel != "credit_card") return data;

    const bool isBad = order.scenario == Scenario::BadScript;
    // The bad content keeps the "#" form of a sealed script but was not made with the site's keys.
    const std::string content = isBad ? "0000000000000000#AAAA" : SealScript("function all() {}", site.keys);
    data["helpers"].push_back({{"sub_string", kPayPath}, {"content", content}});
    if (order.scenario == Scenario::WaitForm) {
        data["fields"].push_back({{"key", "zip"}, {"type", "text"}, {"title", "Zip code"}, {"placeholder", ""}});
    }
    return data;
}

// There are three shapes besides the normal one: success without data, a plain refusal, and a
// refusal that still carries the order's data. With the last, the caller learns the order number
// and can query it despite the error.
Json LaunchReply(const Site& site, const Order& order) {
    if (order.scenario == Scenario::NoData) return {{"info", "ok"}, {"status", 1}};
    const bool namesOrder = order.scenario == Scenario::RefusedButPaid;
    if (order.scenario != Scenario::Refused && !namesOrder) return Success(LaunchData(site, order));

    Json refusal = Failure(kDeclined, "The payment was refused");
    if (namesOrder) refusal["data"] = LaunchData(site, order);
    return refusal;
}

}  // namespace

Answer LaunchPayment(Site& site, const Call& call, const std::string& channel) {
    const Fields& fields = call.fields;
    if (const auto refusal = LaunchRefusal(site, fields, channel == "credit_card")) return Send(*refusal);

    // A launch that is sent again gets the order of its first attempt.
    const Order* order = site.orders.FindByAppOrderId(fields.at("app_order_id"));
    // A repeated launch skips this block, so it takes no further scenario and opens no second
    // order. The card's scenario is only the proposal handed to TakeScenario.
    if (!order) {
        const Scenario byCard = ScenarioOfCard(ValueOf(fields, "card_number")).value_or(Scenario::Page);
        const auto [scenario, pendingQueries, firstAnswer, oddAnswers] = site.orders.TakeScenario(byCard);
        order = &site.orders.Open({.channel = channel,
                                   .appOrderId = fields.at("app_order_id"),
                                   .amount = fields.at("amount"),
                                   .scenario = scenario,
                                   .pendingQueries = pendingQueries,
                                   .firstAnswer = firstAnswer,
                                   .oddAnswers = oddAnswers});
    }
    // The order is already open when the scenario breaks the answer, so a retry finds it and meets
    // the same scenario. The normal reply is built in either case, because value_or evaluates its
    // argument first.
    return Breakdown(order->scenario).value_or(Send(LaunchReply(site, *order)));
}

Answer QueryOrder(Site& site, const Call& call) {
    if (const auto refusal = Refusal(site, call.fields, {"order_no"})) return Send(*refusal);
    Order* order = site.orders.Find(call.fields.at("order_no"));
    // Orders launched here always have an app_order_id, since LaunchRefusal demands one. An order
    // without it is therefore reported as unknown.
    if (!order || order->appOrderId.empty()) return Send(Failure(kUnknownOrder, "There is no such order"));

    // Comes before the odd answer is taken and before the state is read, so a query that ends in
    // an odd answer has gone through it as well.
    OrderBook::Answer(*order);
    if (const std::optional<OddAnswer> odd = TakeOddAnswer(*order)) {
        // An odd answer must hold a breakdown or an error code: without the first, the second is
        // read unchecked.
        if (odd->breakdown) return *Breakdown(*odd->breakdown);
        return Send(Failure(static_cast<ErrorCode>(*odd->errorCode), "Answered with this error, as asked"));
    }
    if (order->scenario == Scenario::BrokenQuery) return *Breakdown(Scenario::NotJson);
    // The reply is well formed but names another order and says it is paid, whatever the state of
    // the real one. A client has to compare the ids to notice.
    const bool isOther = order->scenario == Scenario::WrongOrder;
    return Send(Success({{"order_no", isOther ? "SBX0" : order->number},
                         {"app_order_id", isOther ? "another-order" : order->appOrderId},
                         {"currency", "USD"},
                         {"amount", order->amount},
                         {"fee", "0"},
                         {"net_amount", order->amount},
                         {"status", static_cast<int>(isOther ? OrderState::Paid : order->state)}}));
}

}  // namespace sandbox
