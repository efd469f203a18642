// The piggy bank, the daily panel and the coin bundles in the menu, seen from inside.
#include "core/events/game_controller_events.h"
#include "core/name_hash.h"
#include "core/save/format/save_snapshot.h"
#include "core/save/save_controller.h"
#include "economy/bundles/daily_bundles.h"
#include "economy/claim/double_reward.h"
#include "economy/daily/daily_rewards.h"
#include "economy/daily/reward_ui_controller.h"
#include "economy/daily/ui_daily_reward_controller.h"
#include "economy/flow/reward_flow_controller.h"
#include "economy/piggy_bank/ui_piggy_bank_controller.h"
#include "economy_app.h"
#include "engine/serial/json.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_query.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_payout.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/payment_orders.h"
#include "payments/module/function_define.h"
#include "payments/purchases/iap_manager.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr double kDay = 24 * 3600;
constexpr std::string_view kBankFile = "piggybank.json";

// The whole game, brought to its menu with a given level and bank. The save and the bank's file
// have to be on disk before Arrive, since the game reads them on its way to the menu.
struct Menu : test::GameApp {
    explicit Menu(int level, std::string_view bank = {}, std::string settings = "{}")
        : GameApp({.settings = std::move(settings)}) {
        test::SaveAtLevel(data, level);
        if (!bank.empty()) data.Write(kBankFile, bank);
        Arrive();
    }

    void Arrive() {
        // The scene's name alone is not enough, as the controls may come later. The two seconds
        // after it let panels and flights settle.
        WaitUntil([] { return Scenes::ActiveName() == "Menu" && !ReachableControls().empty(); }, 20);
        Wait(2);
    }
    void ComeBackAfter(double seconds) {
        Restart(seconds);
        Arrive();
    }
    void FailWritesOf(std::string_view name) {
        // Matches by the start of the destination path, so a temporary file whose name begins with
        // the same words fails too. The fault stays until SetWriteFault is called with an empty
        // one.
        Device().files->SetWriteFault(
            [path = data.PathOf(name)](auto, const auto& to) { return to.starts_with(path); });
    }
};

// Plays the events of a won level without playing it. The queue is cleared first, so what it holds
// afterwards comes from this win alone.
void LeaveWinScreen() {
    RewardFlowQueue::Clear();
    GameControllerEvents::OnLevelWin.Dispatch();
    GameControllerEvents::OnLevelComplete.Dispatch(20, 1);
}

// Reports the purchase as completed, with no order or payment before it.
void BuyBank() {
    IAPManager::OnPurchaseCompleted(*IAPManager::GetIAPItem(ProductKeyType::PiggyBank));
}

// Asks the bank's persistence and not its file: where a write has failed the two differ, and some
// tests below compare them.
int Stored() {
    return PiggyBankPersistence::Load().coinsStored;
}

TEST(PiggyBank, TakesOneWinMoreThanItsCapacityAndPaysOutWhatItHolds) {
    Menu app(12, R"({"coinsStored": 2850})");
    // A win brings 150. At 3000 one more is still taken, which makes 3150; the next win adds
    // nothing and queues coins without a piggy reward.
    for (const int expected : {3000, 3150}) {
        LeaveWinScreen();
        EXPECT_EQ(Stored(), expected);
        EXPECT_THAT(RewardFlowQueue::GetRewards(), Contains(FlowReward{RewardType::Piggy}));
    }
    LeaveWinScreen();
    EXPECT_EQ(Stored(), 3150);
    EXPECT_THAT(RewardFlowQueue::GetRewards(), ElementsAre(FlowReward{RewardType::Coins}));

    const int coins = Coins();
    BuyBank();
    EXPECT_EQ(Coins(), coins + 3150);
    // A win straight after the purchase does not start to fill the bank again.
    LeaveWinScreen();
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(PiggyBankPersistence::Load().purchasesCount, 1);
}

TEST(PiggyBank, AWinLeftOnItsPageFillsTheBankAtTheNextStartAndFliesThere) {
    Menu app(12);
    test::TapIntoLevel(app, "Play");
    const int coins = Coins();
    // The level is won, but the app restarts on the win page before Next is tapped. The first
    // launch must settle the 20 coins and the bank's 150 and show both flights; the second must
    // find nothing left to pay or to show.
    GameController::GameComplete();
    app.WaitForButton("Next");
    for (int launch = 0; launch < 2; ++launch) {
        app.Restart();
        std::vector<FlowReward> flown;
        // Added between the restart and Arrive, because the flights run while the menu is being
        // reached.
        RewardFlowController::OnFlowAnimationComplete.Add([&flown] { flown = RewardFlowQueue::GetRewards(); });
        app.Arrive();
        EXPECT_EQ(Coins(), coins + 20);
        EXPECT_EQ(Stored(), 150);
        if (launch == 0) {
            EXPECT_THAT(flown, ElementsAre(FlowReward{RewardType::Coins}, FlowReward{RewardType::Piggy}));
        } else {
            EXPECT_THAT(flown, testing::IsEmpty());
        }
    }
}

// As if the game had stopped between the bank's file and the save file that strikes the share off.
TEST(PiggyBank, AShareThatReachedTheBankIsNotTakenAgain) {
    test::GameApp app;
    test::SaveAtLevel(app.data, 13);
    SaveSnapshot save = SaveSnapshot::Decode(*app.data.Read("save"));
    LevelPayout owed;
    // The owed share belongs to win 7, and the bank's file below names 7 as its last win. That
    // match shows the share has arrived, so the debt is struck off and 450 does not become 600.
    owed.number = 7;
    owed.isPiggyShareOwed = true;
    save.entries.push_back({NameHash(LevelPayout::Name), std::make_shared<const std::string>(ToJson(owed))});
    app.data.Write("save", save.Encode());
    app.data.Write(kBankFile, R"({"coinsStored": 450, "lastLevelWin": 7})");

    test::WaitForHome(app);
    EXPECT_EQ(Stored(), 450);
    EXPECT_FALSE(LevelPayout::Current()->isPiggyShareOwed);
    LeaveWinScreen();
    EXPECT_EQ(Stored(), 450) << "that win has had its share";
}

TEST(PiggyBank, APaymentThatIsConfirmedDuringALevelStillPaysOut) {
    Menu app(11, R"({"coinsStored": 3000})");
    // Bought with a level running, so the payout cannot depend on the menu or on the bank's page
    // being there.
    test::TapIntoLevel(app, "Play");
    const int coins = Coins();
    BuyBank();
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(Stored(), 0);
}

// A payment confirmed later pays what the bank held when its order was opened, and leaves the coins won since. An
// order kept by a build that took no quotes pays what the bank holds.
TEST(PiggyBank, ALateOrderPaysWhatTheBankHeldWhenItWasOpened) {
    const struct {
        const char* order;
        bool isQuoted;
        int paid;
        int left;
    } orders[] = {{"opened now", true, 3000, 150}, {"kept by an older build", false, 3150, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.order);
        Menu app(12, R"({"coinsStored": 3000})");
        IAPManager::BuyProduct(ProductKeyType::PiggyBank);
        // The commodity is read from the deposit window, so the attempt is begun before that
        // window is closed.
        PaymentAttempt attempt = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
        DepositInfoUI::Instance->CloseUI();
        ASSERT_TRUE(attempt.Opened("P1", false));
        // A reference to the saved list itself, so that resetting the quote below changes the
        // order that will be settled.
        auto& kept = SaveController::GetSaveObject<PaymentOrdersSave>()->open;
        ASSERT_EQ(kept.size(), 1U);
        EXPECT_EQ(kept[0].quote, std::optional(3000));
        if (!order.isQuoted) kept[0].quote.reset();
        LeaveWinScreen();
        ASSERT_EQ(Stored(), 3150);

        const int coins = Coins();
        attempt.isInBackground = true;
        EXPECT_EQ(attempt.Settle(3, "P1"), PaymentAttempt::Settlement::Paid);
        EXPECT_EQ(Coins(), coins + order.paid);
        EXPECT_EQ(Stored(), order.left);
        EXPECT_EQ(PiggyBankPersistence::Load().purchasesCount, 1);
    }
}

// The quote goes with the grant itself. With nobody there to pay it out, a paid order of the bank is not granted: it is
// kept, and granted with its quote once its payer is back.
TEST(PiggyBank, APaidOrderThatNobodyPaysOutIsKeptUntilItCanBe) {
    Menu app(12, R"({"coinsStored": 3000})");
    IAPManager::BuyProduct(ProductKeyType::PiggyBank);
    PaymentAttempt attempt = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
    DepositInfoUI::Instance->CloseUI();
    ASSERT_TRUE(attempt.Opened("P1", false));
    attempt.isInBackground = true;
    // Takes away the bank's quote and payout callbacks, so nobody can pay. The settlement must
    // leave order, coins and bank as they were, ready for a second try.
    IAPManager::ClearQuoted(ProductKeyType::PiggyBank);
    const int coins = Coins();
    EXPECT_NE(attempt.Settle(3, "P1"), PaymentAttempt::Settlement::Paid);
    EXPECT_TRUE(PaymentOrders::IsOpen(attempt));
    EXPECT_FALSE(PaymentOrders::IsGranted(attempt));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Stored(), 3000);

    std::vector<std::optional<int>> paidOut;
    IAPManager::SetQuoted(
        ProductKeyType::PiggyBank,
        {.quote = [] { return 0; }, .payOut = [&](std::optional<int> quoted) { paidOut.push_back(quoted); }});
    EXPECT_EQ(attempt.Settle(3, "P1"), PaymentAttempt::Settlement::Paid);
    EXPECT_THAT(paidOut, ElementsAre(std::optional(3000)));
    EXPECT_TRUE(PaymentOrders::IsGranted(attempt));
    // The callback refers to the local `paidOut`, so it is removed before that goes out of scope.
    IAPManager::ClearQuoted(ProductKeyType::PiggyBank);
}

TEST(PiggyBank, StaysEmptyBelowItsLevelOrWithItsFlagOff) {
    {
        // One level below the 10 that unlocks the bank. Its page opens and says so, but a win adds
        // nothing and no start date is set. The block ends this app before the next one starts.
        Menu app(9);
        app.TapButton("Piggy");
        app.Wait(0.5);
        EXPECT_TRUE(app.HasText("Unlock at 10"));
        LeaveWinScreen();
        EXPECT_EQ(Stored(), 0);
        EXPECT_EQ(PiggyBankPersistence::Load().startDateTime, "");
    }
    Menu app(12, {}, R"({"piggyBank": {"IsConfigCatEnable": true, "ConfigCatEvent": "piggy"}})");
    LeaveWinScreen();
    app.TakeErrors();  // there is no flag service, so the flag reads as off
    EXPECT_TRUE(app.HasButton("Play"));
    EXPECT_FALSE(app.HasButton("Piggy"));
    EXPECT_EQ(Stored(), 0);
}

// Thirty days after the purchase neither the button nor the filling comes back, so the limit has
// to outlast a restart.
TEST(PiggyBank, AOnceOnlyBankNeverReturns) {
    Menu app(12, {}, R"({"piggyBank": {"PiggyAsset": {"showOnlyOnce": true}}})");
    BuyBank();
    app.ComeBackAfter(30 * kDay);
    test::WaitForHome(app);
    LeaveWinScreen();
    EXPECT_FALSE(app.HasButton("Piggy"));
    EXPECT_EQ(Stored(), 0);
}

TEST(PiggyBank, TheFileKeepsTheCoinsWhenThePayoutCannotBeSaved) {
    Menu app(12, R"({"coinsStored": 3000})");
    // The save file is refused, so the coins of the payout are not on disk. In memory the bank is
    // empty, but its file must keep the 3000: were it emptied first, a stop at this point would
    // lose them from both.
    app.FailWritesOf("save");
    BuyBank();
    EXPECT_FALSE(app.TakeErrors().empty());
    EXPECT_EQ(Stored(), 0);
    EXPECT_THAT(*app.data.Read(kBankFile), HasSubstr(R"("coinsStored":3000)"));
    Device().files->SetWriteFault({});
}

// The save file that holds the coins holds the emptied bank too: where the bank's own file is not written after it
// (a kill, a folder that refuses it), the next launch puts the file back, and the bank is not paid twice.
TEST(PiggyBank, APayoutWhoseFileIsNotWrittenIsPaidOnce) {
    Menu app(12, R"({"coinsStored": 3000})");
    const int coins = Coins();
    // The opposite case: the coins are saved and the bank's file still shows 3000. A launch that
    // believed this file would pay them again.
    app.FailWritesOf(kBankFile);
    BuyBank();
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_THAT(*app.data.Read(kBankFile), HasSubstr(R"("coinsStored":3000)"));
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("piggybank.json")));
    app.Kill();  // before any other write

    app.Launch();
    // Cleared after the launch, so that the first attempt to put the file back may still meet the
    // fault.
    Device().files->SetWriteFault({});
    app.Arrive();
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(Stored(), 0);
    SaveController::WaitForWrites();  // a put-back that the disk refused is tried again on the writer thread
    EXPECT_THAT(*app.data.Read(kBankFile), HasSubstr(R"("coinsStored":0,"purchasesCount":1)"));
    // Buying the emptied bank adds no coins, which shows that the old 3000 did not come back.
    BuyBank();
    EXPECT_EQ(Coins(), coins + 3000);
}

TEST(PiggyBank, AFailedWriteLosesNoCoins) {
    Menu app(12);
    app.FailWritesOf(kBankFile);
    // This win's 150 cannot reach the file. The second win is made once writing works, and the
    // file then has to hold both, 300. A second of failing writes reports one error, not one for
    // each try.
    LeaveWinScreen();
    app.Wait(1);
    SaveController::WaitForWrites();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("piggybank.json is not written yet")));
    Device().files->SetWriteFault({});
    LeaveWinScreen();
    app.Wait(6);
    SaveController::WaitForWrites();  // the bank's file follows the save file on the writer thread
    EXPECT_THAT(*app.data.Read(kBankFile), HasSubstr(R"("coinsStored":300,)"));
}

TEST(PiggyBank, ADamagedFileIsSetAside) {
    // The first text is cut off before its closing brace; the second is complete but holds a date
    // that cannot be read. Both must be kept word for word under the other name, while the bank
    // stays in the menu.
    for (const char* damaged : {R"({"coinsStored": 30)", R"({"coinsStored": 30, "startDateTime": "soon"})"}) {
        Menu app(12, damaged);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("Piggybank load failed: ")));
        EXPECT_EQ(app.data.Read("piggybank.json.damaged"), damaged);
        EXPECT_TRUE(app.HasButton("Piggy"));
    }
}

TEST(DailyPanel, AVideoDoublesTheDayAndTheClaimSurvivesAPowerCut) {
    Menu app(4);
    app.ComeBackAfter(kDay);
    app.TapButton("DailyClaim");
    app.ComeBackAfter(kDay);
    const int coins = Coins();

    const auto panel = Scenes::FindFirst<UIDailyRewardController>();
    std::string looks;
    for (const auto& day : panel->DailyRewardsUI) {
        // One sign for each day: `v` is claimed, `-` is locked and `!` can be claimed now. Two
        // days are behind, the third is open and four are still locked.
        looks += day->CheckMarkImage->Object().ActiveSelf() ? 'v' : day->Lock->ActiveSelf() ? '-' : '!';
    }
    EXPECT_EQ(looks, "vv!----");

    // Calls the handler for a finished video directly. The kill follows with no step between, so
    // the doubled reward of 200 must be saved by the time this returns.
    panel->DoubleRewardRef->OnActionAdComplete();
    app.Kill();
    app.Launch();
    app.Arrive();
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_TRUE(app.HasButton("Play"));
}

TEST(DailyPanel, ItemsWithoutASlotAreStillGranted) {
    // The day has three items but the panel has two slots. The quantities 1, 10 and 100 make the
    // sum tell which were granted: 111 is all three, while 11 would mean that the third was
    // dropped.
    Menu app(4, {}, R"({"dailyRewards": {"isDebug": true, "keepOpen": true, "rewards": [{}], "RewardSets": [{"steps": [
        {"items": [{"quantity": 1}, {"quantity": 10}, {"quantity": 100}]}]}]}})");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Reward item high 2 UI count rewardItems count 3 day1"));
    EXPECT_TRUE(app.HasText("Come back in 23:59:"));
    const int coins = Coins();
    // The panel is counting down to the next day, so it is reset before a claim can be made.
    app.TapButton("DailyReset");
    app.TapButton("DailyClaim");
    EXPECT_EQ(Coins(), coins + 111);
}

TEST(DailyPanel, WithoutTheDateItOffersNothingAndCanBeClosed) {
    // No date can be had from the cloud clock here. The panel must then offer no claim, yet still
    // let itself be closed, or the player could not get back to Play.
    Menu app(4, {}, R"({"dailyRewards": {"useCloudClock": true, "keepOpen": true}})");
    app.TapButton("Daily");
    app.WaitForButton("Close");
    EXPECT_FALSE(app.HasButton("DailyClaim"));
    app.TapButton("Close");
    app.WaitForButton("Play");
}

TEST(CoinBundles, SellForExactlyTheirPriceAndNotForLess) {
    Menu app(4);
    const auto seller = Scenes::FindFirst<DailyBundleGenerater>(true);
    const DailyBundleData entry{.Reward = {RewardType::Coins, 5}, .Price = 300};
    // One coin short of the price: the sale is refused with a message and nothing is taken.
    SetCoins(299);
    seller->Purchase(entry);
    app.Wait(0.5);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Not have enoght coin"));
    EXPECT_TRUE(app.HasText("Not have enoght coin"));
    EXPECT_EQ(Coins(), 299);

    // Exactly the price is enough: 300 - 300 + 5 leaves the five coins of the bundle.
    SetCoins(300);
    seller->Purchase(entry);
    EXPECT_EQ(Coins(), 5);
}

}  // namespace
}  // namespace Varnholt
