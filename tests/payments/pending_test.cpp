// Orders that their server has not settled when the checkout asks: they stay open, in the save, until it does.
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/payment_orders.h"
#include "payments/deposit/pending_payments.h"
#include "shop_app.h"

namespace {

using namespace Varnholt;
using namespace test;
using enum ProductKeyType;

constexpr int kUnpaid = 0;  // the page was closed before paying
constexpr int kPending = 1;
constexpr int kFailed = 2;
constexpr int kPaid = 3;
constexpr int kNoAnswer = -1;  // the server answers with an HTTP error
constexpr double kHour = 3600;
constexpr auto npos = std::string::npos;

class PendingOrder : public testing::Test, protected ShopApp {
protected:
    // A PayPal payment that the pay centre answers at once with a pending order.
    void PayAndLeavePending(std::string_view order = "A", ProductKeyType key = GoldSmall) {
        IAPManager::BuyProduct(key);
        AnswerLaunch(order, "complete");
        AnswerQuery(order, kPending);
        app.TapButton("paypal");
        app.Wait(0.5);
    }
    size_t Asked() const { return SentTo("/orders/query").size(); }
    size_t AskedAbout(std::string_view order) const { return SentTo(fmt::format("order_no={}&", order)).size(); }
    int Gained() const { return Coins() - startingCoins; }
    // The failure events since the last look: each shows the failure toast.
    long FailuresReported() {
        return std::ranges::count_if(
            app.TakeLog(), [](const std::string& line) { return line.find("OnChargeFailed commodity id") != npos; });
    }
    // What a launch on a new day offers, and a grant's popup, so that the store can be reached again.
    void TakeWhatIsOffered() {
        for (int offer = 0; offer < 4; ++offer) {
            if (app.HasButton("DailyClaim")) {
                app.TapButton("DailyClaim");
                app.Wait(3);
            } else if (app.HasButton("Claim")) {
                Claim(app);
            }
        }
    }
    void Answer(std::string_view order, int state) {
        state == kNoAnswer ? void(replies.erase("/orders/query")) : AnswerQuery(order, state);
    }

    const int startingCoins = Coins();
};

// Only an order being paid is shown as pending and closes the checkout; one whose page was closed first has failed,
// for the player, who may try again. Either is still asked about quietly, and granted if it turns out paid; a later
// failure is reported only for the one that was shown as pending.
TEST_F(PendingOrder, IsShownAsPendingOnlyWhileBeingPaidAndAskedAboutQuietlyAfter) {
    replies["/page"] = "<p>Total</p>";
    const struct {
        int state;
        const char* step;  // "webview": the page, closed by the player
        int later;
    } cases[] = {{kPending, "complete", kPaid},  {kPending, "complete", kFailed}, {kUnpaid, "complete", kPaid},
                 {kUnpaid, "complete", kFailed}, {kUnpaid, "webview", kPaid},     {kUnpaid, "webview", kFailed},
                 {kUnpaid, "webview", kPending}};
    int order = 0;
    for (const auto& [state, step, later] : cases) {
        const std::string name = fmt::format("O{}", ++order);
        SCOPED_TRACE(fmt::format("{} {} then {}", step, state, later));
        const int coins = Coins();
        IAPManager::BuyProduct(GoldSmall);
        AnswerLaunch(name, step);
        AnswerQuery(name, state);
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
        AnswerQuery(name, later);
        app.Do("focus off");
        app.Do("focus on");
        app.Wait(0.5);
        EXPECT_EQ(AskedAbout(name), 2);
        if (later == kPaid) Claim(app);
        EXPECT_EQ(Coins() - coins, later == kPaid ? 500 : 0);
        EXPECT_EQ(FailuresReported(), later == kFailed && isPending ? 1 : 0);
        // Found being paid in the background, it is not sold again meanwhile.
        EXPECT_EQ(PaymentOrders::IsPendingFor(static_cast<int>(GoldSmall)), later == kPending);
        app.Wait(5);  // until the toast has gone
    }
}

// Until its order is settled either way, a once-only product, as the piggy bank's coins, is not sold again: paying
// twice for one order grants once.
TEST_F(PendingOrder, HoldsItsProductBackUntilItIsSettled) {
    app.data.Write("piggybank.json", R"({"coinsStored": 500})");
    for (const int settled : {kPaid, kFailed}) {
        SCOPED_TRACE(settled);
        const std::string order = settled == kPaid ? "A" : "B";
        const auto holder = BuildHolder(PiggyBank);
        const std::string price = holder->priceText->Text();
        PayAndLeavePending(order, PiggyBank);

        EXPECT_TRUE(IAPManager::IsPaymentPending(PiggyBank));
        EXPECT_FALSE(IAPManager::IsPaymentPending(GoldMedium));
        EXPECT_EQ(holder->priceText->Text(), "Pending");
        EXPECT_FALSE(holder->purchaseButton->Interactable());
        IAPManager::BuyProduct(PiggyBank);
        EXPECT_FALSE(DepositInfoUI::Instance->Object().ActiveSelf());

        AnswerQuery(order, settled);
        app.Do("focus off");
        app.Do("focus on");
        app.Wait(0.5);
        if (settled == kPaid) Claim(app);
        EXPECT_FALSE(IAPManager::IsPaymentPending(PiggyBank));
        EXPECT_EQ(holder->priceText->Text(), price);
        EXPECT_TRUE(holder->purchaseButton->Interactable());
        IAPManager::BuyProduct(PiggyBank);
        EXPECT_TRUE(DepositInfoUI::Instance->Object().ActiveSelf());
        DepositInfoUI::Instance->CloseUI();
        holder->Object().DestroyNow();
    }
    EXPECT_EQ(Gained(), 500);
}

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

TEST_F(PendingOrder, IsGrantedOnceAfterARestartOrAKill) {
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "closed");
        const std::string order = isKilled ? "B" : "A";
        const int coins = Coins();
        PayAndLeavePending(order);
        Relaunch(60, isKilled);
        EXPECT_EQ(Asked(), 1);
        EXPECT_EQ(Coins(), coins);

        AnswerPaid(order);
        Relaunch(60, isKilled);
        EXPECT_EQ(Coins(), coins + 500);
        Relaunch(60, isKilled);
        EXPECT_EQ(Asked(), 0);
        EXPECT_EQ(Coins(), coins + 500);

        // The server names the granted order again, for another purchase: nothing more is granted.
        IAPManager::BuyProduct(GoldMega);
        app.TapButton("paypal");
        app.Wait(0.5);
        EXPECT_TRUE(app.HasText("charge failed!"));
        EXPECT_EQ(Coins(), coins + 500);
        DepositInfoUI::Instance->CloseUI();
    }
}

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

// The device clock may be moved either way. An order past the limit is asked about once more, and dropped only if the
// server answers that it is not paid; the player, told it was pending, is told once that it failed.
TEST_F(PendingOrder, PastTheLimitIsAskedOnceMoreSoThatNoMovedClockLosesAPaidOrder) {
    const struct {
        double hours;
        int answer;
        bool isKept;
        bool isTold;
    } cases[] = {
        {71, kPaid, false, false},   {73, kPaid, false, false},    {-100, kPaid, false, false},
        {71, kPending, true, false}, {73, kPending, false, true},  {73, kFailed, false, true},
        {73, kUnpaid, false, true},  {73, kNoAnswer, true, false},
    };
    int order = 0;
    for (const auto& [hours, answer, isKept, isTold] : cases) {
        const std::string name = fmt::format("C{}", ++order);
        SCOPED_TRACE(fmt::format("{} h, then {}", hours, answer));
        const int coins = Coins();
        PayAndLeavePending(name);
        Answer(name, answer);
        FailuresReported();
        Relaunch(hours * kHour);
        EXPECT_EQ(AskedAbout(name), 1);
        EXPECT_EQ(Coins() - coins, answer == kPaid ? 500 : 0);
        EXPECT_EQ(FailuresReported(), isTold ? 1 : 0);

        Relaunch(60);
        EXPECT_EQ(AskedAbout(name), isKept ? 1 : 0);
        EXPECT_EQ(FailuresReported(), 0);
        if (isKept) {
            // A pending order holds its product back: this one fails, so that the next case may buy it.
            AnswerQuery(name, kFailed);
            Relaunch(60);
        }
        TakeWhatIsOffered();
    }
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
