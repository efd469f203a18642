// Orders that their server has not settled when the checkout asks: they stay open, in the save, until it does.
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/pending_payments.h"
#include "shop_app.h"

namespace {

using namespace Varnholt;
using namespace test;
using enum ProductKeyType;

constexpr int kPending = 1;
constexpr int kFailed = 2;
constexpr int kPaid = 3;
constexpr double kHour = 3600;
constexpr auto npos = std::string::npos;

class PendingOrder : public testing::Test, protected ShopApp {
protected:
    // A PayPal payment that the pay centre answers at once with a pending order.
    void PayAndLeavePending(std::string_view order = "A") {
        IAPManager::BuyProduct(GoldSmall);
        AnswerLaunch(order, "complete");
        AnswerQuery(order, kPending);
        app.TapButton("paypal");
        app.Wait(0.5);
    }
    size_t Asked() const { return SentTo("/orders/query").size(); }
    int Gained() const { return Coins() - startingCoins; }

    const int startingCoins = Coins();
};

TEST_F(PendingOrder, IsShownAsPendingAndClosesTheCheckout) {
    PayAndLeavePending();
    EXPECT_TRUE(app.HasText(IAPManager::kPendingText));
    EXPECT_FALSE(app.HasText("charge failed!"));
    EXPECT_FALSE(app.HasButton("paypal"));
    EXPECT_EQ(Gained(), 0);
}

// Until its order is settled either way, the product is not sold again: paying twice for one order grants once.
TEST_F(PendingOrder, HoldsItsProductBackUntilItIsSettled) {
    for (const int settled : {kPaid, kFailed}) {
        SCOPED_TRACE(settled);
        const std::string order = settled == kPaid ? "A" : "B";
        const auto holder = BuildHolder(GoldSmall);
        const std::string price = holder->priceText->Text();
        PayAndLeavePending(order);

        EXPECT_TRUE(IAPManager::IsPaymentPending(GoldSmall));
        EXPECT_FALSE(IAPManager::IsPaymentPending(GoldMedium));
        EXPECT_EQ(holder->priceText->Text(), "Pending");
        EXPECT_FALSE(holder->purchaseButton->Interactable());
        IAPManager::BuyProduct(GoldSmall);
        EXPECT_FALSE(DepositInfoUI::Instance->Object().ActiveSelf());

        AnswerQuery(order, settled);
        app.Do("focus off");
        app.Do("focus on");
        app.Wait(0.5);
        if (settled == kPaid) Claim(app);
        EXPECT_FALSE(IAPManager::IsPaymentPending(GoldSmall));
        EXPECT_EQ(holder->priceText->Text(), price);
        EXPECT_TRUE(holder->purchaseButton->Interactable());
        IAPManager::BuyProduct(GoldSmall);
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

TEST_F(PendingOrder, IsAskedAboutForThreeDaysAtMost) {
    PayAndLeavePending();
    Relaunch(71 * kHour);
    EXPECT_EQ(Asked(), 1);
    Relaunch(2 * kHour);
    EXPECT_EQ(Asked(), 0);
    app.Wait(600);
    EXPECT_EQ(Asked(), 0);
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
