/*
 * Keeps the orders and moves them through their states. A fixed table ties each scenario to its
 * name, its card and the state in which an order starts; Open applies that state, and Answer moves
 * the PendingThen… orders on as they are asked about. Expectations wait in a queue, first in,
 * first out, and each is used for one payment.
 */
#include "sandbox_server/orders.h"

#include <algorithm>
#include <charconv>

#include "sandbox_server/signing.h"

namespace sandbox {
namespace {

struct ScenarioRow {
    Scenario scenario;
    std::string_view name;
    std::string_view card;
    OrderState start;
};

using enum Scenario;
constexpr ScenarioRow kScenarios[] = {
    {Page, "page", "4000000000000101", OrderState::Created},
    {Complete, "complete", "4242424242424242", OrderState::Paid},
    {Declined, "declined", "4000000000000002", OrderState::Failed},
    {Pending, "pending", "4000000000000200", OrderState::Paying},
    {Browser, "browser", "4000000000000309", OrderState::Created},
    {WaitForm, "wait_form", "4000000000000408", OrderState::Created},
    {RiskControl, "risk_control", "", OrderState::Created},
    {RiskExpired, "risk_expired", "", OrderState::Created},
    {Refused, "refused", "4000000000000507", OrderState::Failed},
    {RefusedButPaid, "refused_but_paid", "4000000000000606", OrderState::Paid},
    {UnknownStep, "unknown_step", "4000000000000705", OrderState::Created},
    {BadScript, "bad_script", "4000000000000804", OrderState::Created},
    {ServerError, "server_error", "4000000000000903", OrderState::Failed},
    {NotJson, "not_json", "4000000000001000", OrderState::Failed},
    {NoData, "no_data", "4000000000001109", OrderState::Failed},
    {BrokenQuery, "broken_query", "4000000000001208", OrderState::Failed},
    {WrongOrder, "wrong_order", "4000000000001307", OrderState::Failed},
    {PendingThenPaid, "pending_then_paid", "4000000000001406", OrderState::Paying},
    {PendingThenFailed, "pending_then_failed", "4000000000001505", OrderState::Paying},
};

// Each Scenario needs a row in the table, because the search result is dereferenced without a
// check.
const ScenarioRow& RowOf(Scenario scenario) {
    return *std::ranges::find(kScenarios, scenario, &ScenarioRow::scenario);
}

std::optional<Scenario> ScenarioWith(std::string_view ScenarioRow::*column, std::string_view value) {
    const auto row = std::ranges::find(kScenarios, value, column);
    // Empty text must match nothing: the risk scenarios have no card, so an empty card number
    // would otherwise find RiskControl.
    return value.empty() || row == std::end(kScenarios) ? std::nullopt : std::optional(row->scenario);
}

Order* OrderWith(std::deque<Order>& orders, std::string Order::*field, std::string_view value) {
    const auto order = std::ranges::find(orders, value, field);
    // The same guard matters here because the game server's orders have an empty appOrderId.
    return value.empty() || order == orders.end() ? nullptr : &*order;
}

}  // namespace

std::optional<Scenario> ScenarioNamed(std::string_view name) {
    return ScenarioWith(&ScenarioRow::name, name);
}

std::optional<Scenario> ScenarioOfCard(std::string_view number) {
    return ScenarioWith(&ScenarioRow::card, number);
}

std::string CardFor(Scenario scenario) {
    return std::string(RowOf(scenario).card);
}

// Overwrites whatever number and state came in. The third order is numbered "paypal_3x" plus
// random digits, or "SBX3x" plus digits if it has an appOrderId. Appending to a deque leaves its
// elements in place, so references and pointers to earlier orders stay valid.
Order& OrderBook::Open(Order order) {
    constexpr std::size_t kRandomDigits = 8;  // a later run must not reuse this one's numbers
    const std::string serial = std::to_string(orders.size() + 1) + "x" + RandomHex(kRandomDigits);
    order.number = (order.appOrderId.empty() ? order.channel + "_" : "SBX") + serial;
    order.state = RowOf(order.scenario).start;
    return orders.emplace_back(std::move(order));
}

Order* OrderBook::Find(std::string_view number) {
    return OrderWith(orders, &Order::number, number);
}

Order* OrderBook::FindByAppOrderId(std::string_view appOrderId) {
    return OrderWith(orders, &Order::appOrderId, appOrderId);
}

// Accepts the two named breakdowns or a whole integer that fits an int: "1204" passes, "12x" and
// empty text do not.
bool IsOddAnswer(std::string_view answer) {
    if (answer == "http_error" || answer == "not_json") return true;
    int code = 0;
    const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), code);
    return !answer.empty() && error == std::errc() && end == answer.data() + answer.size();
}

std::optional<OddAnswer> TakeOddAnswer(Order& order) {
    // An Expectation's count is 1 even when it has no first answer, so the text has to be checked
    // too. The check also ensures that stoi below gets a number it can convert.
    if (order.oddAnswers <= 0 || !IsOddAnswer(order.firstAnswer)) return std::nullopt;
    --order.oddAnswers;
    const std::string& answer = order.firstAnswer;
    if (answer == "http_error") return OddAnswer{.breakdown = ServerError};
    if (answer == "not_json") return OddAnswer{.breakdown = NotJson};
    return OddAnswer{.errorCode = std::stoi(answer)};
}

Expectation OrderBook::TakeScenario(Scenario fallback) {
    if (expected.empty()) return {fallback};
    const Expectation next = expected.front();
    expected.pop_front();
    return next;
}

void OrderBook::Answer(Order& order) {
    ++order.timesAsked;
    // With pendingQueries at 1, the first query still finds the order Paying and the second, 2 >
    // 1, settles it; with 0 the first one does. A plain Pending order never settles here.
    const bool isDue = order.state == OrderState::Paying && order.timesAsked > order.pendingQueries;
    if (isDue && order.scenario == PendingThenPaid) order.state = OrderState::Paid;
    if (isDue && order.scenario == PendingThenFailed) order.state = OrderState::Failed;
}

}  // namespace sandbox
