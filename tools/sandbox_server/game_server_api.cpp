/*
 * Answers the two calls by which the game opens a charge and later commits it. Both pass through
 * VerifiedFields, which flattens the request into named strings or rejects it. CreateCharge takes
 * the next expected scenario and opens an order under it; CommitCharge finds that order again by
 * the order_id that was sent out, so it depends on an earlier create in the same OrderBook.
 * Refusals travel as a code in the JSON body, not as an HTTP status.
 */
#include <charconv>

#include <nlohmann/json.hpp>

#include "sandbox_server/endpoints.h"

namespace sandbox {
namespace {

using Json = nlohmann::ordered_json;

enum ResultCode { kSignError = 1099, kCommonError = 20001 };

constexpr std::int64_t kRiskSeconds = 3600;

// Compression follows the request's own gz_compress field, so callers that leave out `fields`, as
// Failure does, send plain JSON.
Answer Send(const Json& reply, const Fields& fields = {}) {
    const std::string text = reply.dump();
    return {ValueOf(fields, "gz_compress") == "1" ? Compressed(text) : text};
}

Answer Failure(ResultCode code, const char* message) {
    return Send({{"code", code}, {"message", message}});
}

// Text that does not parse, or is not an object, gives no fields instead of an exception. Numbers
// and booleans become their JSON text, so 7 turns into "7"; nested objects and arrays are dropped.
Fields FieldsOfJson(const std::string& text) {
    const Json object = Json::parse(text, nullptr, false);
    Fields fields;
    if (!object.is_object()) return fields;
    for (const auto& [name, value] : object.items()) {
        if (value.is_primitive()) fields[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return fields;
}

// The request's parameters, out of their envelope if they came in one. Nothing when a signature is wrong.
std::optional<Fields> VerifiedFields(const Site& site, const Call& call) {
    Fields fields = call.jsonBody.empty() ? call.fields : FieldsOfJson(call.jsonBody);
    if (!call.hasClientHeaders || !HasGameServerSignature(fields, site.keys)) return std::nullopt;
    if (!fields.contains("encrypted")) return fields;

    // The envelope's contents replace the outer fields entirely and carry a signature of their
    // own. An envelope that cannot be opened leaves no fields, and that result still goes through
    // the check.
    fields = FieldsOfJson(OpenEnvelope(fields.at("encrypted"), site.keys).value_or(""));
    return HasGameServerSignature(fields, site.keys) ? std::optional(fields) : std::nullopt;
}

Answer Unverified() {
    return Failure(kSignError, "The signature is wrong or a client header is missing");
}

template <class Number>
std::optional<Number> NumberOf(const Fields& fields, const std::string& name) {
    const std::string text = ValueOf(fields, name);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12" passes, while "12a", empty text and values too large
    // for the type give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The risk window is set by the client's clock, which a test may have moved.
Json ChargeData(const Site& site, const Order& order, int clientTime) {
    Json data{{"step", "webview"},
              {"charge_id", order.chargeId},
              {"order_id", order.number},
              {"url", PageUrl(site, kPayPath, order)},
              {"monitor", {{"sub_string", Json::array({kEndPath})}}}};
    if (order.scenario == Scenario::RiskControl || order.scenario == Scenario::RiskExpired) {
        data["step"] = "risk_control";
        data["risk_charge_end_time"] =
            clientTime + (order.scenario == Scenario::RiskControl ? kRiskSeconds : -kRiskSeconds);
    }
    return data;
}

}  // namespace

Answer CreateCharge(Site& site, const Call& call) {
    const std::optional<Fields> fields = VerifiedFields(site, call);
    if (!fields) return Unverified();
    const std::string channel = ValueOf(*fields, "name");
    const std::optional<int> chargeId = NumberOf<int>(*fields, "charge_id");
    const std::optional<int> clientTime = NumberOf<int>(*fields, "timestamp");
    if (channel != "paypal" && channel != "cash_app") return Failure(kCommonError, "There is no such channel");
    if (!chargeId || !clientTime) return Failure(kCommonError, "charge_id or timestamp is missing");

    // Taken only after the request has been checked, so a malformed one does not use up an
    // expectation.
    const auto [scenario, pendingQueries, firstAnswer, oddAnswers] = site.orders.TakeScenario(Scenario::Page);
    const Order& order = site.orders.Open({.channel = channel,
                                           .chargeId = *chargeId,
                                           .scenario = scenario,
                                           .pendingQueries = pendingQueries,
                                           .firstAnswer = firstAnswer,
                                           .oddAnswers = oddAnswers});
    // The order is already in the book by now, even when the answer withholds it. That is how
    // RefusedButPaid can be refused here and yet exist as paid.
    if (scenario == Scenario::NoData) return Send({{"code", 0}});
    if (scenario == Scenario::Refused || scenario == Scenario::RefusedButPaid) {
        return Failure(kCommonError, "The payment was refused");
    }
    return Breakdown(scenario).value_or(Send({{"code", 0}, {"data", ChargeData(site, order, *clientTime)}}, *fields));
}

Answer CommitCharge(Site& site, const Call& call) {
    const std::optional<Fields> fields = VerifiedFields(site, call);
    if (!fields) return Unverified();
    Order* order = site.orders.Find(ValueOf(*fields, "order_id"));
    // An order with an appOrderId belongs to the pay centre and cannot be committed here.
    if (!order || !order->appOrderId.empty()) return Failure(kCommonError, "There is no such order");

    // Counting comes first, so an odd answer also uses up one pending query, and a commit that
    // settles the order reports the new state at once.
    OrderBook::Answer(*order);
    if (const std::optional<OddAnswer> odd = TakeOddAnswer(*order)) {
        // TakeOddAnswer fills in either a breakdown that has a page or an error code, so one of
        // these two dereferences holds.
        if (odd->breakdown) return *Breakdown(*odd->breakdown);
        return Send({{"code", *odd->errorCode}, {"message", "Answered with this error, as asked"}}, *fields);
    }
    if (order->scenario == Scenario::BrokenQuery) return *Breakdown(Scenario::NotJson);
    // WrongOrder claims success for a number such as "paypal_0", which no order has because
    // serials start at 1.
    const bool isOther = order->scenario == Scenario::WrongOrder;
    const Json data{{"step", "complete"},
                    {"charge_id", order->chargeId},
                    {"status", static_cast<int>(isOther ? OrderState::Paid : order->state)},
                    {"order_id", isOther ? order->channel + "_0" : order->number},
                    {"channel", order->channel}};
    return Send({{"code", 0}, {"data", data}}, *fields);
}

}  // namespace sandbox
