// The sandbox's orders, and the scenarios that decide what becomes of one.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

// README.md says what each does, and which card number picks it.
enum class Scenario {
    Page,
    Complete,
    Declined,
    Pending,
    Browser,
    WaitForm,
    RiskControl,
    RiskExpired,
    Refused,
    RefusedButPaid,
    UnknownStep,
    BadScript,
    ServerError,
    NotJson,
    NoData,
    BrokenQuery,
    WrongOrder,
    PendingThenPaid,
    PendingThenFailed,
};

std::optional<Scenario> ScenarioNamed(std::string_view name);
std::optional<Scenario> ScenarioOfCard(std::string_view number);
// Empty for the scenarios that only the game server has.
std::string CardFor(Scenario scenario);

enum class OrderState { Created = 0, Paying = 1, Failed = 2, Paid = 3, Cancelled = 9 };

struct Order {
    std::string number;      // the pay centre's order_no, or the game server's order_id
    std::string channel;     // "paypal", "cash_app" or "credit_card"
    std::string appOrderId;  // the pay centre's orders have these two,
    std::string amount;
    int chargeId = 0;  // and the game server's this one
    Scenario scenario = Scenario::Page;
    OrderState state = OrderState::Created;
    int timesAsked = 0;       // queries and commits
    int pendingQueries = 0;   // how many of them find a PendingThen… order still pending
    std::string firstAnswer;  // what the first `oddAnswers` of them get in place of the order's state: see Expectation
    int oddAnswers = 0;

    bool IsOpen() const { return state == OrderState::Created || state == OrderState::Paying; }
};

// What the next payment is to do.
struct Expectation {
    static constexpr int kPendingQueries = 1;

    Scenario scenario = Scenario::Page;
    int pendingQueries = kPendingQueries;
    // Where it is set, the order's first `oddAnswers` queries and commits are answered with it, which says nothing of
    // the order: an error code of the server's own ("1204"), "http_error" (HTTP 500) or "not_json" (HTML). The
    // later ones are answered as usual.
    std::string firstAnswer;
    int oddAnswers = 1;
};

// The odd answer that the order's query or commit gets now, if any: an error code, or a breakdown.
struct OddAnswer {
    std::optional<int> errorCode;
    std::optional<Scenario> breakdown;  // ServerError or NotJson
};
std::optional<OddAnswer> TakeOddAnswer(Order& order);
// Whether an expectation's first answer is one that the sandbox can give.
bool IsOddAnswer(std::string_view answer);

class OrderBook {
public:
    // Gives the order its number, and the state in which its scenario starts.
    Order& Open(Order order);
    Order* Find(std::string_view number);
    Order* FindByAppOrderId(std::string_view appOrderId);
    const std::deque<Order>& All() const { return orders; }

    void Expect(Expectation expectation) { expected.push_back(expectation); }
    // The oldest expectation, or else the fallback.
    Expectation TakeScenario(Scenario fallback);
    // A query or commit: counts it, and settles a PendingThen… order once it has been pending long enough.
    static void Answer(Order& order);

private:
    std::deque<Order> orders;
    std::deque<Expectation> expected;
};

}  // namespace sandbox
