// Orders that their server has not settled when the checkout asks: they stay open, in the save, until it does.
#include "core/name_hash.h"
#include "core/save/format/save_snapshot.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/earlier_orders.h"
#include "payments/deposit/payment_orders.h"
#include "payments/deposit/pending_payments.h"
#include "payments/module/function_define.h"
#include "payments/module/waitting_ui.h"
#include "shop_app.h"
#include "support/loopback_server.h"

namespace {

using namespace Varnholt;
using namespace test;
using enum ProductKeyType;

constexpr int kUnpaid = 0;  // the page was closed before paying
constexpr int kPending = 1;
constexpr int kFailed = 2;
constexpr int kPaid = 3;
constexpr double kHour = 3600;
constexpr auto npos = std::string::npos;

// What the pay centre answers about an order it has forgotten, as the sandbox does once restarted.
constexpr const char* kNoSuchOrder =
    R"({"info": "", "status": 0, "error": {"error_code": 404, "error_msg": "There is no such order"}})";

// Errors of the server's own that say nothing of the order.
constexpr const char* kBusy = R"({"info": "", "status": 0, "error": {"error_code": 503, "error_msg": "Service busy"}})";
constexpr const char* kServerError = R"({"code": 1000, "message": "Server error"})";
constexpr const char* kLogInAgain = R"({"code": 1100, "message": "Log in again"})";
constexpr const char* kBusyWithTheCommonCode = R"({"code": 20001, "message": "Service busy, try again later"})";

// A player on the menu, with a pay centre of the test's own, and what a test of pending orders looks at.
class Shopper : protected ShopApp {
protected:
    using ShopApp::ShopApp;

    // A payment that the server answers at once with a pending order: by PayPal at the pay centre, or by Cash App at
    // the game server, through its page.
    void PayAndLeavePending(std::string_view order = "A", ProductKeyType product = GoldSmall) {
        IAPManager::BuyProduct(product);
        if (FunctionDefine::Instance->isPayCenter) {
            AnswerLaunch(order, "complete");
            AnswerQuery(order, kPending);
            app.TapButton("paypal");
        } else {
            replies["/charge/create/"] = fmt::format(
                R"({{"code": 0, "data": {{"step": "webview", "charge_id": {}, "order_id": "{}",
                    "url": "https://pay.test/page", "monitor": {{"sub_string": ["/end"]}}}}}})",
                static_cast<int>(product), order);
            AnswerCommit(order, kPending);
            replies["/page"] = R"(<a href="/end">Done</a>)";
            app.TapButton("cash_app");
            app.TapButton("Done");
        }
        app.WaitUntil([product] { return IAPManager::IsPaymentPending(product); }, 3);
    }
    void AnswerCommit(std::string_view order, int state) {
        replies["/charge/webview/commit"] =
            fmt::format(R"({{"code": 0, "data": {{"status": {}, "order_id": "{}"}}}})", state, order);
    }
    // The queries and commits since the last launch.
    size_t Asked() const { return SentTo("/orders/query").size() + SentTo("/charge/webview/commit").size(); }
    size_t AskedAbout(std::string_view order) const { return SentTo(fmt::format("order_no={}&", order)).size(); }
    int Gained() const { return Coins() - startingCoins; }
    // The failure events since the last look: each shows the failure toast.
    long FailuresReported() {
        return std::ranges::count_if(
            app.TakeLog(), [](const std::string& line) { return line.find("OnChargeFailed commodity id") != npos; });
    }
    // From now on, connections to the endpoint are refused.
    void Refuse(std::string path) {
        app.Http().responder = [responder = app.Http().responder,
                                path](const platform::HttpRequest& request) -> std::optional<platform::HttpResponse> {
            if (request.url.find(path) == npos) return responder(request);
            return platform::HttpResponse{.outcome = platform::HttpOutcome::Error, .error = "Connection refused"};
        };
    }
    // The player leaves the game and comes back to it, which starts a round of questions.
    void ComeBack(double seconds = 0.5) {
        app.Do("focus off");
        app.Do("focus on");
        app.Wait(seconds);
    }

    const int startingCoins = Coins();
};

class PendingOrder : public testing::Test, protected Shopper {};

// Only an order being paid is shown as pending and closes the checkout; one whose page was closed first has failed,
// for the player, who may try again. Either is still asked about quietly, and granted if it turns out paid; a later
// failure is reported only for the one that was shown as pending.
struct Shown {
    int state;
    const char* step;  // "webview": the page, closed by the player
    int later;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.step << " " << shown.state << " then " << shown.later;
}

class AnOrderAsked : public testing::TestWithParam<Shown>, protected Shopper {};

TEST_P(AnOrderAsked, IsShownAsPendingOnlyWhileBeingPaidAndAskedAboutQuietlyAfter) {
    const auto& [state, step, later] = GetParam();
    replies["/page"] = "<p>Total</p>";
    IAPManager::BuyProduct(GoldSmall);
    AnswerLaunch("A", step);
    AnswerQuery("A", state);
    FailuresReported();
    app.TapButton("paypal");
    if (std::string_view(step) == "webview") app.TapButton("Close");
    app.Wait(0.5);
    const bool isPending = state == kPending;
    EXPECT_EQ(app.HasText(IAPManager::kPendingText), isPending);
    EXPECT_EQ(FailuresReported(), isPending ? 0 : 1);
    EXPECT_EQ(app.HasButton("paypal"), !isPending);
    EXPECT_EQ(PaymentOrders::IsPendingFor(static_cast<int>(GoldSmall)), isPending);

    DepositInfoUI::Instance->CloseUI();
    AnswerQuery("A", later);
    ComeBack();
    EXPECT_EQ(AskedAbout("A"), 2);
    EXPECT_EQ(Gained(), later == kPaid ? 500 : 0);
    EXPECT_EQ(FailuresReported(), later == kFailed && isPending ? 1 : 0);
    // Found being paid in the background, it is not sold again meanwhile.
    EXPECT_EQ(PaymentOrders::IsPendingFor(static_cast<int>(GoldSmall)), later == kPending);
}

INSTANTIATE_TEST_SUITE_P(Each, AnOrderAsked,
                         testing::Values(Shown{kPending, "complete", kPaid}, Shown{kPending, "complete", kFailed},
                                         Shown{kUnpaid, "complete", kPaid}, Shown{kUnpaid, "complete", kFailed},
                                         Shown{kUnpaid, "webview", kPaid}, Shown{kUnpaid, "webview", kFailed},
                                         Shown{kUnpaid, "webview", kPending}));

// Until its order is settled either way, a product that a second payment would wrong the player for, as the piggy
// bank, is not sold again: paying twice for one order grants once.
class ASettledOrder : public testing::TestWithParam<int>, protected Shopper {};

TEST_P(ASettledOrder, HeldItsProductBackUntilThen) {
    const int settled = GetParam();
    app.data.Write("piggybank.json", R"({"coinsStored": 500})");
    const auto holder = BuildHolder(PiggyBank);
    const std::string price = holder->priceText->Text();
    PayAndLeavePending("A", PiggyBank);

    EXPECT_TRUE(IAPManager::IsPaymentPending(PiggyBank));
    EXPECT_FALSE(IAPManager::IsPaymentPending(GoldMedium));
    EXPECT_EQ(holder->priceText->Text(), "Pending");
    EXPECT_FALSE(holder->purchaseButton->Interactable());
    IAPManager::BuyProduct(PiggyBank);
    EXPECT_FALSE(DepositInfoUI::Instance->Object().ActiveSelf());

    AnswerQuery("A", settled);
    ComeBack();
    if (settled == kPaid) Claim(app);
    EXPECT_FALSE(IAPManager::IsPaymentPending(PiggyBank));
    EXPECT_EQ(holder->priceText->Text(), price);
    EXPECT_TRUE(holder->purchaseButton->Interactable());
    IAPManager::BuyProduct(PiggyBank);
    EXPECT_TRUE(DepositInfoUI::Instance->Object().ActiveSelf());
    EXPECT_EQ(Gained(), settled == kPaid ? 500 : 0);
}

INSTANTIATE_TEST_SUITE_P(PaidOrFailed, ASettledOrder, testing::Values(kPaid, kFailed),
                         [](const auto& info) { return info.param == kPaid ? "Paid" : "Failed"; });

TEST_F(PendingOrder, IsAskedAgainOnABackOffOfAtMostThreeMinutes) {
    PayAndLeavePending();
    // Rounds 15, 45, 105, 225, 405 and 585 s after the first query, then every 180 s.
    const std::pair<double, size_t> checks[] = {{14, 1}, {2, 2}, {30, 3}, {60, 4}, {120, 5}, {180, 6}, {180, 7}};
    for (const auto& [seconds, asked] : checks) {
        app.Wait(seconds);
        EXPECT_EQ(Asked(), asked);
    }
    AnswerPaid("A");
    app.Wait(180);
    EXPECT_EQ(Gained(), 500);
    app.Wait(600);
    EXPECT_EQ(Asked(), 8);
    EXPECT_EQ(Gained(), 500);
}

TEST_F(PendingOrder, IsAskedAgainWhenThePlayerComesBack) {
    PayAndLeavePending();
    AnswerPaid("A");
    app.Do("focus off");
    app.Wait(1);
    EXPECT_EQ(Asked(), 1);
    app.Do("focus on");
    app.Wait(0.5);
    EXPECT_EQ(Asked(), 2);
    EXPECT_EQ(Gained(), 500);
}

class AGameThatEnds : public testing::TestWithParam<bool>, protected Shopper {};

TEST_P(AGameThatEnds, GrantsAPendingOrderOnceAtALaterLaunch) {
    const bool isKilled = GetParam();
    PayAndLeavePending();
    Relaunch(60, isKilled);
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(Gained(), 0);

    AnswerPaid("A");
    Relaunch(60, isKilled);
    EXPECT_EQ(Gained(), 500);
    Relaunch(60, isKilled);
    EXPECT_EQ(Asked(), 0);
    EXPECT_EQ(Gained(), 500);

    // The server names the granted order again, for another purchase: nothing more is granted.
    IAPManager::BuyProduct(GoldMega);
    app.TapButton("paypal");
    app.Wait(0.5);
    EXPECT_TRUE(app.HasText("charge failed!"));
    EXPECT_EQ(Gained(), 500);
}

INSTANTIATE_TEST_SUITE_P(ClosedOrKilled, AGameThatEnds, testing::Bool(),
                         [](const auto& info) { return info.param ? "Killed" : "Closed"; });

TEST_F(PendingOrder, ThatFailsIsReportedOnceAndForgotten) {
    PayAndLeavePending();
    AnswerQuery("A", kFailed);
    LaunchAgain(60);
    app.WaitFor([](const engine::Json& state) { return state["texts"].ToString().find("charge failed!") != npos; });
    EXPECT_EQ(Asked(), 1);
    Relaunch(60);
    EXPECT_EQ(Asked(), 0);
    EXPECT_EQ(Gained(), 0);
}

// An order's age is the time that the running game has seen pass, and only the server's word ends it. A clock moved
// either way, or a relaunch long after, makes no order older.
enum class Move { Seen, SkippedClock, Relaunched };

struct Told {
    const char* name;
    std::string answer;  // the reply to a query, or "refused" for no connection
    Move move;
    double hours;
    bool isGranted = false;
    bool isKept = false;        // it is asked about again
    bool isHeldBack = false;    // its product is not sold meanwhile
    bool isToldFailed = false;  // the player, told that it was pending, is told that it failed
};

void PrintTo(const Told& told, std::ostream* out) {
    *out << told.name;
}

std::string OrderIs(int state) {
    return fmt::format(R"({{"status": 1, "data": {{"order_no": "A", "status": {}}}}})", state);
}

const Told kPayCentreAnswers[] = {
    {"PaidLate", OrderIs(kPaid), Move::Seen, 100, true},
    {"PaidAfterTheClockMovedOn", OrderIs(kPaid), Move::Relaunched, 73, true},
    {"PaidAfterTheClockMovedBack", OrderIs(kPaid), Move::Relaunched, -100, true},
    {"FailedAtOnce", OrderIs(kFailed), Move::Seen, 1, false, false, false, true},
    {"Cancelled", OrderIs(9), Move::Seen, 1, false, false, false, true},
    {"BeingRefunded", OrderIs(4), Move::Seen, 1, false, false, false, true},
    {"Refunded", OrderIs(5), Move::Seen, 1, false, false, false, true},
    {"BeingPaidPastTheLimit", OrderIs(kPending), Move::Seen, 100, false, true, true},
    {"BeingPaidAfterSkipClock", OrderIs(kPending), Move::SkippedClock, 73, false, true, true},
    {"BeingPaidAtALaunch73HoursOn", OrderIs(kPending), Move::Relaunched, 73, false, true, true},
    {"NotPaidYetWithinTheLimit", OrderIs(kUnpaid), Move::Seen, 71, false, true},
    {"NotPaidYetAfterSkipClock", OrderIs(kUnpaid), Move::SkippedClock, 73, false, true},
    {"NotPaidYetAtALaunchAYearOn", OrderIs(kUnpaid), Move::Relaunched, 365 * 24, false, true},
    {"NotPaidYetPastTheLimit", OrderIs(kUnpaid), Move::Seen, 73, false, false, false, true},
    // A state that the game doesn't know says nothing of the order, which stays as it was, even past the limit.
    {"InAStateOfNoKnownMeaning", OrderIs(7), Move::Seen, 1, false, true, true},
    {"InAStateOfNoKnownMeaningPastTheLimit", OrderIs(42), Move::Seen, 100, false, true, true},
    // The right order, but another of the client's ids: the reply is about someone else's payment.
    {"PaidForAnotherAppOrder",
     R"({"status": 1, "data": {"order_no": "A", "app_order_id": "2026-3-5-9-9-9", "status": 3}})", Move::Seen, 1, false,
     true, true},
    {"ForgottenWithinTheLimit", kNoSuchOrder, Move::Seen, 71, false, true},
    {"ForgottenAtALaunchAYearOn", kNoSuchOrder, Move::Relaunched, 365 * 24, false, true},
    {"ForgottenPastTheLimit", kNoSuchOrder, Move::Seen, 73, false, false, false, true},
    {"BusyPastTheLimit", kBusy, Move::Seen, 100, false, true, true},
    {"UnansweredWithAnHttpError", "", Move::Seen, 100, false, true, true},
    {"UnansweredWithHtml", "<p>Bad gateway</p>", Move::Seen, 100, false, true, true},
    {"UnansweredWithNoData", R"({"status": 1})", Move::Seen, 100, false, true, true},
    {"UnansweredWithNoConnection", "refused", Move::Seen, 100, false, true, true},
};

const Told kGameServerAnswers[] = {
    {"BeingPaidPastTheLimit", R"({"code": 0, "data": {"status": 1, "order_id": "A"}})", Move::Seen, 100, false, true,
     true},
    {"ForgottenWithinTheLimit", R"({"code": 20001, "message": "There is no such order"})", Move::Seen, 71, false, true},
    {"ForgottenPastTheLimit", R"({"code": 20001, "message": "There is no such order"})", Move::Seen, 73, false, false,
     false, true},
    {"AServerErrorPastTheLimit", kServerError, Move::Seen, 100, false, true, true},
    // The game server's common error code, which only with its message says that there is no such order.
    {"BusyWithTheCommonCodePastTheLimit", kBusyWithTheCommonCode, Move::Seen, 100, false, true, true},
    {"InAStateOfNoKnownMeaningPastTheLimit", R"({"code": 0, "data": {"status": 42, "order_id": "A"}})", Move::Seen, 100,
     false, true, true},
    {"LogInAgainPastTheLimit", kLogInAgain, Move::Seen, 100, false, true, true},
    {"UnansweredWithAnHttpError", "", Move::Seen, 100, false, true, true},
    {"UnansweredWithHtml", "<p>Bad gateway</p>", Move::Seen, 100, false, true, true},
};

class AnOpenOrder : public testing::TestWithParam<std::pair<bool, Told>>, protected Shopper {
protected:
    AnOpenOrder() : Shopper(GetParam().first ? "{}" : R"({"payment": {"isPayCenter": false}})") {}

    void Answer(const std::string& answer) {
        const char* path = GetParam().first ? "/orders/query" : "/charge/webview/commit";
        answer.empty() ? void(replies.erase(path)) : void(replies[path] = answer);
        if (answer == "refused") Refuse(path);
    }
    void Pass(Move move, double hours) {
        switch (move) {
            case Move::Seen:
                // One frame as long as that, as if the game had been left running: the round that follows asks.
                app.Frame(hours * kHour);
                app.Wait(12);  // long enough for a request that gets no answer to be tried five times
                return;
            case Move::SkippedClock:
                app.Do(fmt::format("skip-clock {}", hours * kHour));
                ComeBack();
                return;
            case Move::Relaunched: Relaunch(hours * kHour); return;
        }
    }
};

TEST_P(AnOpenOrder, IsSettledByItsServersWordAndNoClock) {
    const Told& told = GetParam().second;
    PayAndLeavePending();
    ASSERT_TRUE(IAPManager::IsPaymentPending(GoldSmall));
    Answer(told.answer);
    FailuresReported();
    const size_t asked = Asked();
    Pass(told.move, told.hours);
    EXPECT_GT(Asked(), told.move == Move::Relaunched ? 0 : asked);
    EXPECT_EQ(Gained(), told.isGranted ? 500 : 0);
    EXPECT_EQ(IAPManager::IsPaymentPending(GoldSmall), told.isHeldBack);
    EXPECT_EQ(FailuresReported(), told.isToldFailed ? 1 : 0);

    const size_t before = Asked();
    ComeBack(12);
    EXPECT_EQ(Asked() > before, told.isKept);
    EXPECT_EQ(Gained(), told.isGranted ? 500 : 0);
    EXPECT_EQ(FailuresReported(), 0);
}

std::vector<std::pair<bool, Told>> AtEither() {
    std::vector<std::pair<bool, Told>> rows;
    for (const Told& told : kPayCentreAnswers) rows.emplace_back(true, told);
    for (const Told& told : kGameServerAnswers) rows.emplace_back(false, told);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Answers, AnOpenOrder, testing::ValuesIn(AtEither()), [](const auto& info) {
    return std::string(info.param.first ? "PayCentre_" : "GameServer_") + info.param.second.name;
});

// Nobody waits for a round's question: it is tried once, for a few seconds, so that a server that never answers about
// one order holds the round up no longer. A question that the player waits for keeps its five tries and its long wait.
struct Tries {
    bool isPayCenter;
    const char* path;
    int playersSeconds;  // a try's time-out
};

void PrintTo(const Tries& tries, std::ostream* out) {
    *out << tries.path;
}

class AQuestionThatGetsNoAnswer : public testing::TestWithParam<Tries>, protected Shopper {
protected:
    AQuestionThatGetsNoAnswer() : Shopper(GetParam().isPayCenter ? "{}" : R"({"payment": {"isPayCenter": false}})") {}
};

TEST_P(AQuestionThatGetsNoAnswer, IsTriedOnceBrieflyInARoundAndFiveTimesForThePlayer) {
    const auto& [isPayCenter, path, playersSeconds] = GetParam();
    IAPManager::BuyProduct(GoldSmall);
    PaymentAttempt attempt = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
    ASSERT_TRUE(attempt.Opened("A", !isPayCenter));
    DepositInfoUI::Instance->CloseUI();
    Refuse(path);
    const auto timeOuts = [this, path = std::string(path)] {
        std::vector<double> seconds;
        for (const platform::HttpRequest& request : app.Http().sent) {
            if (request.url.find(path) != npos) seconds.push_back(request.timeoutSeconds);
        }
        return seconds;
    };
    ComeBack(12);
    EXPECT_THAT(timeOuts(), testing::ElementsAre(15.0));

    bool isHeard = false;
    ASSERT_TRUE(attempt.Ask("Screen", [&isHeard](PaymentAttempt::Settlement) { isHeard = true; }));
    EXPECT_TRUE(app.WaitUntil([&isHeard] { return isHeard; }, 20));
    const double player = playersSeconds;
    EXPECT_THAT(timeOuts(), testing::ElementsAre(15.0, player, player, player, player, player));
}

INSTANTIATE_TEST_SUITE_P(Either, AQuestionThatGetsNoAnswer,
                         testing::Values(Tries{true, "/orders/query", 60}, Tries{false, "/charge/webview/commit", 150}),
                         [](const auto& info) { return info.param.isPayCenter ? "PayCentre" : "GameServer"; });

// The limit counts from the server's last word that the order is being paid: an order that it was paying a moment ago
// outlives one odd answer past an hour of play, and is granted once it is paid.
struct Odd {
    bool isPayCenter;
    const char* name;
    const char* answer;
};

void PrintTo(const Odd& odd, std::ostream* out) {
    *out << odd.name;
}

class AnOrderBeingPaid : public testing::TestWithParam<Odd>, protected Shopper {
protected:
    AnOrderBeingPaid()
        : Shopper(
              fmt::format(R"({{"payment": {{"isPayCenter": {}, "pendingOrderHours": 1}}}})", GetParam().isPayCenter)) {}

    void Answer(std::string_view answer) {
        replies[GetParam().isPayCenter ? "/orders/query" : "/charge/webview/commit"] = answer;
    }
};

TEST_P(AnOrderBeingPaid, OutlivesOneOddAnswerPastTheLimitAndIsGrantedWhenPaid) {
    const Odd& odd = GetParam();
    PayAndLeavePending();
    for (int round = 0; round < 7; ++round) {  // 70 minutes, being paid at each round
        app.Frame(600);
        ComeBack();
    }
    ASSERT_TRUE(IAPManager::IsPaymentPending(GoldSmall));
    FailuresReported();
    Answer(odd.answer);
    ComeBack();
    EXPECT_EQ(FailuresReported(), 0);

    const size_t asked = Asked();
    Answer(odd.isPayCenter ? OrderIs(kPaid) : R"({"code": 0, "data": {"status": 3, "order_id": "A"}})");
    ComeBack();
    EXPECT_GT(Asked(), asked);
    EXPECT_EQ(Gained(), 500);
    EXPECT_FALSE(IAPManager::IsPaymentPending(GoldSmall));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnOrderBeingPaid,
    testing::Values(Odd{true, "PayCentre_NotPaidYet", R"({"status": 1, "data": {"order_no": "A", "status": 0}})"},
                    Odd{true, "PayCentre_Busy", kBusy}, Odd{true, "PayCentre_NoSuchOrder", kNoSuchOrder},
                    Odd{false, "GameServer_NotPaidYet", R"({"code": 0, "data": {"status": 0, "order_id": "A"}})"},
                    Odd{false, "GameServer_ServerError", kServerError},
                    Odd{false, "GameServer_NoSuchOrder", R"({"code": 20001, "message": "There is no such order"})"}),
    [](const auto& info) { return info.param.name; });

// A pay centre on loopback that takes seconds to answer about the orders sent to it, as a slow server does; the test
// answers the rest at once.
struct SlowAbout {
    std::atomic<int> state = kPending;
    LoopbackServer server{[this](const ServedRequest& request) {
        const std::string order = request.Parameter("order_no");
        return ServedReply{.body = fmt::format(R"({{"status": 1, "data": {{"order_no": "{}", "status": {}}}}})", order,
                                               state.load()),
                           .delaySeconds = 3};
    }};
};

class ASlowServer : public testing::Test, protected SlowAbout, protected Shopper {
protected:
    ASlowServer() : Shopper(fmt::format(R"({{"payment": {{"payCenterUrl": "{}"}}}})", server.Url())) {}

    // From now on, a question about one of these orders goes to the slow server.
    void SlowDown(std::vector<std::string> orders = {"A"}) {
        app.Http().responder = [scripted = app.Http().responder, orders](const platform::HttpRequest& request) {
            const bool isSlow = std::ranges::any_of(orders, [&request](const std::string& order) {
                return request.url.find(fmt::format("order_no={}&", order)) != npos;
            });
            return isSlow ? std::nullopt : scripted(request);
        };
    }
    static bool IsWaitShown() { return WaittingUI::Instance->HasOpenedUI(); }
    size_t Launches() const { return SentTo("/payments/").size(); }
};

// A round in the background is asking about an order being paid when the player buys the pack again, paid at once:
// the round's question gives way, and the checkout's question about the new order goes out at once, with its wait
// shown, and is answered. A second tap meanwhile charges no second order. The order that the round asked about is left
// as it was, and the next round asks about it again.
TEST_F(ASlowServer, SendsTheCheckoutsOwnQuestionAheadOfTheRoundsAndAnswersIt) {
    PayAndLeavePending();
    SlowDown();
    ComeBack();  // the round's question about A is on its way
    ASSERT_THAT(SentTo("order_no=A&"), testing::SizeIs(2));

    const size_t launched = Launches();
    IAPManager::BuyProduct(GoldSmall);
    AnswerLaunch("B", "complete");
    AnswerPaid("B");
    app.TapButton("cash_app");
    app.Send("tap-button cash_app");
    EXPECT_TRUE(app.WaitUntil([this] { return Gained() == 500; }, 1));
    EXPECT_THAT(SentTo("order_no=B&"), testing::SizeIs(1));
    app.Wait(0.5);
    EXPECT_FALSE(IsWaitShown());
    EXPECT_FALSE(DepositInfoUI::Instance->Object().ActiveSelf());
    EXPECT_EQ(Launches(), launched + 1);
    EXPECT_TRUE(IAPManager::IsPaymentPending(GoldSmall));  // A is still being paid
    EXPECT_EQ(FailuresReported(), 0);

    state = kPaid;
    app.Wait(4);
    ComeBack(4);
    EXPECT_THAT(SentTo("order_no=A&"), testing::SizeIs(3));
    EXPECT_EQ(Gained(), 1000);
    EXPECT_FALSE(IAPManager::IsPaymentPending(GoldSmall));
}

// Before the starter pack is paid for again, its earlier order is asked about while a round asks about it too: the
// round's question gives way to the checkout's, which is answered, and the new payment starts.
TEST_F(ASlowServer, GivesTheEarlierOrdersQuestionTheWayOverARoundsAboutTheSameOrder) {
    IAPManager::BuyProduct(StarterPack);
    PaymentAttempt earlier = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
    ASSERT_TRUE(earlier.Opened("A", false));
    DepositInfoUI::Instance->CloseUI();
    state = kUnpaid;
    SlowDown();
    ComeBack();
    ASSERT_THAT(SentTo("order_no=A&"), testing::SizeIs(1));

    IAPManager::BuyProduct(StarterPack);
    AnswerLaunch("B", "webview");
    app.TapButton("paypal");
    app.Wait(0.5);
    EXPECT_TRUE(IsWaitShown());
    EXPECT_EQ(Launches(), 0);
    EXPECT_THAT(SentTo("order_no=A&"), testing::SizeIs(2));
    EXPECT_TRUE(app.WaitUntil([this] { return Launches() == 1; }, 10));
    EXPECT_THAT(SentTo("order_no=A&"), testing::SizeIs(2));
    EXPECT_FALSE(app.HasText(EarlierOrders::kUnknownText));
}

// Before the starter pack is paid for again, its two earlier orders are asked about, while a round asks about two slow
// orders of coin packs. The round's question gives way to the first earlier order's, and the round's next, about the
// other slow order, waits behind the second earlier order's, which the new payment needs: the player waits for no
// answer of the slow server's.
TEST_F(ASlowServer, AsksAboutEveryEarlierOrderAheadOfTheRoundsQuestionsThatWait) {
    PayAndLeavePending("A");
    PayAndLeavePending("D", GoldMedium);
    IAPManager::BuyProduct(StarterPack);
    for (const char* order : {"B", "C"}) {
        PaymentAttempt earlier = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
        ASSERT_TRUE(earlier.Opened(order, false));
        replies[fmt::format("order_no={}&", order)] = R"({"status": 1, "data": {"order_no": ")" + std::string(order) +
                                                      R"(", "status": 0}})";
    }
    DepositInfoUI::Instance->CloseUI();
    replies.erase("/orders/query");
    SlowDown({"A", "D"});
    ComeBack();  // the round asks about the oldest, A
    ASSERT_THAT(SentTo("order_no=A&"), testing::SizeIs(2));

    const size_t launched = Launches();
    IAPManager::BuyProduct(StarterPack);
    AnswerLaunch("E", "webview");
    app.TapButton("paypal");
    EXPECT_TRUE(app.WaitUntil([&] { return Launches() == launched + 1; }, 10));
    std::vector<std::string> asked;
    for (const std::string& url : SentTo("/orders/query")) {
        for (const char* order : {"A", "B", "C", "D"}) {
            if (url.find(fmt::format("order_no={}&", order)) != npos) asked.emplace_back(order);
        }
    }
    // The checkouts' questions about A and D, the round's about A, the earlier orders', then the round's about D.
    EXPECT_THAT(asked, testing::ElementsAre("A", "D", "A", "C", "B", "D"));
    EXPECT_FALSE(app.HasText(EarlierOrders::kUnknownText));
}

// A page's question goes with the page's end, which tells the server how the page ended: it never joins a question
// about the same order that was sent without it, but is sent after it.
TEST_F(ASlowServer, SendsAPagesQuestionWithItsEndThoughOneWithoutItIsOnItsWay) {
    IAPManager::BuyProduct(GoldSmall);
    PaymentAttempt attempt = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
    ASSERT_TRUE(attempt.Opened("A", false));
    DepositInfoUI::Instance->CloseUI();
    SlowDown();
    std::vector<PaymentAttempt::Settlement> heard;
    const auto hear = [&heard](PaymentAttempt::Settlement settlement) { heard.push_back(settlement); };
    ASSERT_TRUE(attempt.Ask("Screen", hear));
    app.Wait(0.5);
    ASSERT_TRUE(attempt.Ask("Screen", hear, PaymentAttempt::PageEnd{.payStatus = 1}));
    EXPECT_TRUE(app.WaitUntil([&heard] { return heard.size() == 2; }, 10));
    const std::vector<ServedRequest> asked = server.Requests();
    ASSERT_THAT(asked, testing::SizeIs(2));
    EXPECT_EQ(asked[0].Parameter("pay_status"), "");
    EXPECT_EQ(asked[1].Parameter("pay_status"), "1");
}

// Paid on the page, or by a launch that says the charge is complete, and asked about after it over a connection that
// is refused, or with an answer that says nothing of the order: the order reads as being paid, the checkout closes
// with the pending toast, and a later question grants it. The playtest tests play the other such answers.
struct Paid {
    const char* name;
    bool isPayCenter;
    const char* step;              // the launch's: the page, or none
    const char* answer = nullptr;  // none: the connection is refused
};

void PrintTo(const Paid& paid, std::ostream* out) {
    *out << paid.name;
}

class AfterThePage : public testing::TestWithParam<Paid>, protected Shopper {
protected:
    AfterThePage() : Shopper(GetParam().isPayCenter ? "{}" : R"({"payment": {"isPayCenter": false}})") {}
};

TEST_P(AfterThePage, AnAnswerThatSaysNothingOfTheOrderLeavesItPending) {
    const auto& [name, isPayCenter, step, answer] = GetParam();
    const char* asked = isPayCenter ? "/orders/query" : "/charge/webview/commit";
    bool isRefused = true;
    app.Http().responder = [scripted = app.Http().responder, asked, answer = answer,
                            &isRefused](const platform::HttpRequest& request) -> std::optional<platform::HttpResponse> {
        if (!isRefused || request.url.find(asked) == npos) return scripted(request);
        if (answer) return platform::HttpResponse{.status = 200, .body = answer, .finalUrl = request.url};
        return platform::HttpResponse{.outcome = platform::HttpOutcome::Error, .error = "Connection refused"};
    };
    replies["/page"] = R"(<a href="/end">Done</a>)";
    IAPManager::BuyProduct(StarterPack);
    if (isPayCenter) {
        AnswerLaunch("A", step);
        AnswerPaid("A");
        app.TapButton("paypal");
    } else {
        replies["/charge/create/"] = R"({"code": 0, "data": {"step": "webview", "charge_id": 4, "order_id": "A",
            "url": "https://pay.test/page", "monitor": {"sub_string": ["/end"]}}})";
        replies[asked] = R"({"code": 0, "data": {"status": 3, "order_id": "A"}})";
        app.TapButton("cash_app");
    }
    FailuresReported();
    if (std::string_view(step) == "webview") app.TapButton("Done");
    EXPECT_TRUE(app.WaitUntil([] { return IAPManager::IsPaymentPending(StarterPack); }, 20));
    EXPECT_TRUE(app.HasText(IAPManager::kPendingText));
    EXPECT_FALSE(DepositInfoUI::Instance->Object().ActiveSelf());
    EXPECT_EQ(FailuresReported(), 0);

    isRefused = false;
    ComeBack();
    Claim(app);
    EXPECT_EQ(Gained(), 1500);
    EXPECT_FALSE(IAPManager::IsPaymentPending(StarterPack));
}

INSTANTIATE_TEST_SUITE_P(Either, AfterThePage,
                         testing::Values(Paid{"PayCentre", true, "webview"}, Paid{"GameServer", false, "webview"},
                                         Paid{"PayCentreCompleteAtLaunch", true, "complete"},
                                         Paid{"PayCentreCompleteAtLaunch_AStateOfNoKnownMeaning", true, "complete",
                                              R"({"status": 1, "data": {"order_no": "A", "status": 42}})"},
                                         Paid{"GameServer_BusyWithTheCommonCode", false, "webview",
                                              kBusyWithTheCommonCode}),
                         [](const auto& info) { return std::string(info.param.name); });

// The seen time is kept with the order, so it adds up across launches, however long the game was away.
TEST_F(PendingOrder, AgesByTheTimeThatTheRunningGameHasSeenAcrossLaunches) {
    PayAndLeavePending();
    AnswerQuery("A", kUnpaid);
    app.Frame(40 * kHour);
    Relaunch(365 * 24 * kHour);
    EXPECT_EQ(AskedAbout("A"), 1);
    app.Frame(30 * kHour);
    ComeBack();
    EXPECT_EQ(AskedAbout("A"), 2);
    app.Frame(3 * kHour);
    ComeBack();
    EXPECT_EQ(AskedAbout("A"), 3);
    ComeBack();
    EXPECT_EQ(AskedAbout("A"), 3);
}

// A save of an earlier version has its orders' opening time by the device clock alone: an order there starts at the
// age of 0, however long ago that clock says it was opened.
TEST(PendingOrderOfAnEarlierSave, StartsAtTheAgeOfNothing) {
    ShopApp shop;
    shop.app.Shutdown();
    const std::int32_t hash = Core::NameHash(PaymentOrdersSave::FullName);
    // As it was written before orders kept their age, opened a year before the device clock says now.
    const std::string record = R"({"open": [{"order_no": "A", "app_order_id": "2025-3-5-1-1-1", "channel": "paypal",
        "atGameServer": false, "commodity": {"id": 2, "amount": 0.99, "extra_items": {"2": 500}, "posision": 500},
        "openedAt": 1741176000, "pending": true}], "granted": []})";
    Core::SaveSnapshot snapshot = Core::SaveSnapshot::Decode(*shop.app.data.Read("save"));
    std::erase_if(snapshot.entries, [hash](const auto& entry) { return entry.hash == hash; });
    snapshot.entries.push_back({hash, std::make_shared<const std::string>(record)});
    shop.app.data.Write("save", snapshot.Encode());
    shop.AnswerQuery("A", kUnpaid);
    shop.Relaunch();
    EXPECT_EQ(shop.SentTo("order_no=A&").size(), 1);
    // It names no player: it is asked about under today's id.
    EXPECT_THAT(shop.SentTo(fmt::format("app_user_id={}&nonce", FunctionDefine::Instance->userId)), testing::SizeIs(1));
    EXPECT_FALSE(IAPManager::IsPaymentPending(GoldSmall));
    shop.app.Do("focus off");
    shop.app.Do("focus on");
    shop.app.Wait(0.5);
    EXPECT_EQ(shop.SentTo("order_no=A&").size(), 2);
}

// An order that its server has forgotten, as a restarted sandbox does, holds its product back no more, and is asked
// about until it is past the limit by the game's own time.
class AForgottenOrder : public testing::TestWithParam<ProductKeyType>, protected Shopper {};

TEST_P(AForgottenOrder, HoldsItsProductBackNoMore) {
    const ProductKeyType product = GetParam();
    app.data.Write("piggybank.json", R"({"coinsStored": 3000})");
    PayAndLeavePending("A", product);
    ASSERT_TRUE(IAPManager::IsPaymentPending(product));
    // A coin pack stays on sale while it is pending; the others are held back.
    ASSERT_EQ(IAPManager::IsOnSale(product), product == GoldSmall);

    replies["/orders/query"] = kNoSuchOrder;
    Relaunch(365 * 24 * kHour);
    EXPECT_EQ(AskedAbout("A"), 1);
    EXPECT_FALSE(IAPManager::IsPaymentPending(product));
    EXPECT_TRUE(IAPManager::IsOnSale(product));
    IAPManager::BuyProduct(product);
    EXPECT_TRUE(DepositInfoUI::Instance->Object().ActiveSelf());
    DepositInfoUI::Instance->CloseUI();

    app.Wait(31);  // the next round of the back-off
    EXPECT_EQ(AskedAbout("A"), 2);
    app.Frame(73 * kHour);
    app.Wait(1);
    EXPECT_EQ(AskedAbout("A"), 3);
    app.Wait(600);
    EXPECT_EQ(AskedAbout("A"), 3);
    EXPECT_EQ(Gained(), 0);
}

INSTANTIATE_TEST_SUITE_P(Products, AForgottenOrder, testing::Values(PiggyBank, GoldSmall, NoAds),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// A granted order is remembered for the time that the game has seen pass, so a server that names it again grants
// nothing more, however far the clock has been moved on meanwhile.
TEST_F(PendingOrder, ThatWasGrantedIsRememberedWhateverTheClockSays) {
    PayAndLeavePending();
    AnswerPaid("A");
    ComeBack();
    ASSERT_EQ(Gained(), 500);
    app.TapButton("Claim");
    app.Do(fmt::format("skip-clock {}", 100 * kHour));
    ComeBack();

    IAPManager::BuyProduct(GoldMega);
    app.TapButton("paypal");
    app.Wait(0.5);
    EXPECT_TRUE(app.HasText("charge failed!"));
    EXPECT_EQ(Gained(), 500);
}

// A code that the client keeps from its caller says nothing of the order; the round goes on, and so do the next.
class AGameServerOrder : public testing::Test, protected Shopper {
protected:
    AGameServerOrder() : Shopper(R"({"payment": {"isPayCenter": false}})") {}
};

TEST_F(AGameServerOrder, IsStillAskedAboutAfterAReplyThatTheClientWithholds) {
    PayAndLeavePending();
    replies["/charge/webview/commit"] = R"({"code": 1204, "message": "No such account"})";
    ComeBack();
    const size_t asked = Asked();
    app.Wait(PendingPayments::kLongestDelay + 1);
    EXPECT_GT(Asked(), asked);

    AnswerCommit("A", kPaid);
    ComeBack();
    EXPECT_EQ(Gained(), 500);
}

TEST(GameServerCheckout, ClosesAfterAPaidOrderAsThePayCentreOneDoes) {
    ShopApp shop(R"({"payment": {"isPayCenter": false}})");
    shop.replies["/charge/create/"] =
        R"({"code": 0, "data": {"step": "webview", "charge_id": 2, "order_id": "cash_app_A", "url": "https://pay.test/page",
            "monitor": {"sub_string": ["/end"]}}})";
    shop.replies["/charge/webview/commit"] = R"({"code": 0, "data": {"status": 3, "order_id": "cash_app_A"}})";
    shop.replies["/page"] = R"(<a href="/end">Done</a>)";
    const int coins = ShopApp::Coins();
    IAPManager::BuyProduct(GoldSmall);
    shop.app.TapButton("cash_app");
    shop.app.TapButton("Done");
    Claim(shop.app);
    EXPECT_EQ(ShopApp::Coins(), coins + 500);
    EXPECT_FALSE(shop.app.HasButton("cash_app"));
    EXPECT_THAT(shop.SentTo("/charge/webview/commit"), testing::SizeIs(1));
}

}  // namespace
