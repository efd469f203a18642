// Rewards sets, the holders that offer them, and the claim popup.
#include "economy/claim/double_reward.h"
#include "economy/claim/reward_handle.h"
#include "economy/claim/ui_rewards_confirmation.h"
#include "economy/currency/currency_reward.h"
#include "economy/currency/currency_reward_preview_settings.h"
#include "economy/lives/lives_reward_views.h"
#include "economy/lives/lives_rewards.h"
#include "economy/rewards/currency_rewards_holder.h"
#include "economy/rewards/simple_reward.h"
#include "economy/rewards/timer_rewards_holder.h"
#include "economy_app.h"
#include "engine/serial/json.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/screen_query.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/economy/reward_offers.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;

// The null in the middle is deliberate: a set must read, show and grant its rewards with an empty
// entry among them.
std::shared_ptr<RewardsSet> CoinsAndLives() {
    return FromJson<std::shared_ptr<RewardsSet>>(R"({"rewards": [
        {"kind": "CurrencyReward", "currencies": [{"currencyType": "Coins", "amount": 500}]},
        null,
        {"kind": "LivesReward", "livesAmount": 2}]})");
}

template <class Holder>
Ref<Holder> AddHolder(SceneObject& canvas) {
    const auto holder = kit::Node(canvas, "Offer").AddComponent<Holder>();
    // The set has to be in place before the views are built, because BuildRewardViews learns about
    // the rewards from the holder alone.
    holder->rewardSet = CoinsAndLives();
    BuildRewardViews(*holder, holder->Object(), kit::Center({0, 300}, {800, 200}));
    return holder;
}

// Labels are listed in the order in which they stand under the container, so comparing with
// ElementsAre also checks how the rows were sorted. The page must exist, so the screen has to be
// built first.
std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    const auto page = UIController::GetPage<UIRewardsConfirmation>();
    for (const auto& label : page->rewardsContainerTransform->GetComponentsInChildren<Label>())
        texts.push_back(label->Text());
    return texts;
}

// An unknown kind is an error, unlike a null entry, which is allowed.
TEST(Rewards, SettingsThatNameNoKindAreRefused) {
    EXPECT_THROW(FromJson<RewardsSet>(R"({"rewards": [{"kind": "Pony"}]})"), JsonError);
}

// Both amounts are granted and reported one by one under the general source. The report under the
// reward's own name comes last and carries 500, the first amount, not the sum of 2000.
TEST(Rewards, ACoinRewardReportsEachAmountAndThenItsOwnSource) {
    EconomyApp app;
    SetCoins(0);
    CurrencyReward({{CurrencyType::Coins, 500}, {CurrencyType::Coins, 1500}}, "Chest").ApplyReward();
    EXPECT_EQ(Coins(), 2000);
    EXPECT_THAT(app.reported,
                ElementsAre(Pair("CurrencySource", 500), Pair("CurrencySource", 1500), Pair("Chest", 500)));
}

TEST(Rewards, TheCoinPictureGrowsWithTheAmount) {
    const EconomyApp app;
    const Currency& coins = CurrencyController::GetCurrency(CurrencyType::Coins);
    CurrencyRewardPreviewSettings settings;
    settings.Init(coins);
    EXPECT_EQ(settings.GetOverrideSprite(50), coins.icon);

    // The thresholds are given out of order on purpose. Each is an upper bound that is itself
    // excluded: 99 is below 100 and gets the small picture, 100 falls to the next threshold, and
    // 20000, above them all, keeps the largest.
    settings.overrides = {{1000, Sprite("coins_medium")}, {100, Sprite("coins_small")}, {10000, Sprite("coins_large")}};
    settings.Init(coins);
    const std::pair<int, const char*> cases[] = {{99, "coins_small"}, {100, "coins_medium"}, {20000, "coins_large"}};
    for (const auto& [amount, name] : cases) EXPECT_EQ(settings.GetOverrideSprite(amount).Name(), name);
}

// The view shows x2 and the preview +2 for the same reward. Marking the view as dirty must be
// visible through the SingleReward that owns it, and a SimpleReward without a reward has no
// preview.
TEST(Rewards, ASingleRewardFillsItsViewAndGrants) {
    EconomyApp app;
    const auto view = std::make_shared<LivesRewardView>();
    view->amountText = SceneObject::Create("Amount").AddComponent<Label>();
    SingleReward single;
    single.reward = std::make_shared<LivesReward>(2);
    single.rewardView = view;
    single.Init();
    EXPECT_EQ(view->amountText->Text(), "x2");
    view->MarkAsDirty();
    EXPECT_TRUE(single.IsDirty());

    const SimpleReward simple{single.reward};
    EXPECT_EQ(simple.GetPreview()->Text(), "+2");
    EXPECT_EQ(SimpleReward().GetPreview(), nullptr);
    single.ApplyReward();
    simple.ApplyReward();
    // Both wrappers hold the same reward object, and each grants it in full: 2 lives twice on top
    // of the first 5.
    EXPECT_EQ(LivesSystem::Lives(), 5 + 2 + 2);
}

// Coins and lives are granted at once, while the holder's event waits until the popup has closed.
// That is why no reaction may come in the second before the tap.
TEST(Holders, AGrantShowsThePopupAndTheHolderReactsWhenItCloses) {
    EconomyApp app;
    Ref<RewardsHolder> holder;
    app.BuildScreen(true, [&](SceneObject& canvas) { holder = AddHolder<RewardsHolder>(canvas); });
    holder->InitializeComponents();
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"500", "x2"}));
    int reactions = 0;
    holder->RewardReceived().Add([&] { ++reactions; });

    SetCoins(0);
    holder->rewardSet->ApplyReward();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(LivesSystem::Lives(), 7);
    // The set lists the coins first, but the popup sorts its rows and puts the lives before them.
    EXPECT_THAT(PopupTexts(), ElementsAre("+2", "500"));
    app.Wait(1);
    EXPECT_EQ(reactions, 0);
    app.TapButton("Claim");
    app.Wait(0.4);
    EXPECT_EQ(reactions, 1);
    EXPECT_FALSE(app.HasButton("Claim"));

    // With no popup to wait for, the event must come within ApplyReward itself.
    holder->showPopup = false;
    holder->rewardSet->ApplyReward();
    EXPECT_EQ(reactions, 2);
}

// Grants nothing and lets the test decide when the reward becomes pointless. The holders share one
// instance, so setting the flag reaches them all.
struct ExpiringReward final : Core::Reward {
    bool isPointless = false;
    void ApplyReward() override {}
    bool CheckDisableState() const override { return isPointless; }
};

TEST(Holders, APointlessOfferHidesOnceItsPageIsShown) {
    EconomyApp app;
    const auto reward = std::make_shared<ExpiringReward>();
    const auto makeHolder = [&](bool isPageShown) {
        const auto holder = SceneObject::Create("Offer").AddComponent<RewardsHolder>();
        holder->rewardSet = std::make_shared<RewardsSet>();
        holder->rewardSet->rewards = {reward};
        holder->InitializeComponents();
        holder->OnPageStateChanged(isPageShown);
        return holder;
    };
    const auto shown = makeHolder(true);
    const auto hidden = makeHolder(false);

    // The offer on the shown page disappears, while the one on the hidden page stays active until
    // its page is shown. A holder made when the reward is already pointless is hidden from the
    // start, even though its page isn't shown.
    reward->isPointless = true;
    shown->MarkAsDirty();
    hidden->MarkAsDirty();
    app.Step(2);
    EXPECT_FALSE(shown->Object().ActiveSelf());
    EXPECT_TRUE(hidden->Object().ActiveSelf());
    hidden->OnPageStateChanged(true);
    EXPECT_FALSE(hidden->Object().ActiveSelf());
    EXPECT_FALSE(makeHolder(false)->Object().ActiveSelf());
}

TEST(Holders, AOneTimeOfferStaysBought) {
    EconomyApp app;
    const auto addOffer = [](SceneObject& canvas) {
        const auto holder = AddHolder<CurrencyRewardsHolder>(canvas);
        holder->rewardID = "welcome";
        holder->price = {CurrencyType::Coins, 100};
        holder->disableAfterPurchase = true;
        holder->currencyButton = BuildCoinPriceButton(holder->Object(), "Buy", kit::Sized(kit::kButtonSize));
    };
    SetCoins(100);
    app.BuildScreen(true, addOffer);
    app.TapButton("Buy");
    // The price takes all 100 coins and the reward brings 500. After the restart the price could
    // be paid again, so the button is missing because the purchase was remembered, not for lack of
    // coins.
    EXPECT_EQ(Coins(), 500);

    app.ComeBackAfter(1);
    app.BuildScreen(true, addOffer);
    EXPECT_FALSE(app.HasButton("Buy"));
}

TEST(Holders, AFreeOfferCountsDownAcrossRestarts) {
    EconomyApp app({}, {.utcOffsetSeconds = 3600});
    const auto addOffer = [](SceneObject& canvas) {
        const auto holder = AddHolder<TimerRewardsHolder>(canvas);
        const auto parts = kit::TextButton(holder->Object(), "Free", {}, kit::Sized(kit::kButtonSize));
        holder->button = parts;
        // The countdown is written into the button's own label, so the word Free gives way to the
        // time while it runs.
        holder->timerText = parts.label;
        holder->timerDurationInMinutes = 30;
    };
    SetCoins(0);
    app.BuildScreen(true, addOffer);
    app.TapButton("Free");
    EXPECT_EQ(Coins(), 500);

    // 1789.5 of the 1800 seconds pass away from the game. The 10.5 that are left show as 00:10,
    // and the 11 seconds waited below carry the timer past its end. The device stands an hour
    // ahead of UTC, which must not shift the countdown.
    app.ComeBackAfter(29 * 60 + 49.5);
    app.BuildScreen(true, addOffer);
    EXPECT_THAT(VisibleTexts(), Contains("00:10"));
    EXPECT_FALSE(app.HasButton("Free"));
    app.Wait(11);
    EXPECT_THAT(VisibleTexts(), Contains("FREE"));
    EXPECT_TRUE(app.HasButton("Free"));

    // Hours appear without a leading zero and go on past 24 instead of turning into days.
    EXPECT_EQ(TimerRewardsHolder::FormatTimer(TimeSpan(1, 5, 9)), "1:05:09");
    EXPECT_EQ(TimerRewardsHolder::FormatTimer(TimeSpan(24, 30, 0)), "24:30:00");
}

TEST(Claim, DoublingLeavesTheAuthoredRowsAlone) {
    EconomyApp app;
    app.BuildScreen();
    SetCoins(0);
    const RewardStepData step{
        {{RewardType::Coins, 50}, {RewardType::Power5, 1}, {RewardType::Power4, 15}, {RewardType::Question, 3}}};
    // The second round would show 200 coins if doubling had changed the step itself. The texts
    // stay the same while the totals add up: 200 coins, 9 lives and 60 minutes after two grants.
    for (const int grants : {1, 2}) {
        RewardBaseHandle::Instance()->SetReward(step, true);
        EXPECT_THAT(PopupTexts(), ElementsAre("100", "2", "30 min", "6"));
        EXPECT_EQ(Coins(), grants * 100);
        EXPECT_EQ(LivesSystem::Lives(), 5 + grants * 2);
        EXPECT_EQ(LivesSystem::Status().InfiniteModeTime().TotalMinutes(), grants * 30);
    }
}

TEST(Claim, OnlyAWatchedVideoRunsTheDoubleButtonsEventAndThenItsAction) {
    EconomyApp app;
    std::string calls;
    Ref<DoubleReward> offer;
    app.BuildScreen(true, [&](SceneObject& canvas) {
        offer = kit::BareButton(canvas, "Double", kit::Sized(kit::kButtonSize)).Object().AddComponent<DoubleReward>();
        offer->OnActionAdComplete = [&] { calls += "action"; };
        offer->OnAdsComplete.Add([&] { calls += "event, "; });
    });
    // Empties the log of what building the screen left there, so that the refused video's message
    // can be checked as the only one.
    app.TakeLog();
    offer->OnVideoAnswered(false);
    EXPECT_EQ(calls, "");
    EXPECT_THAT(app.TakeLog(), ElementsAre(HasSubstr("[AdsManager]: Reward isn't received")));

    // Here the video counts as watched. The order of the two words in calls shows that the event
    // runs before the action.
    app.TapButton("Double");
    EXPECT_EQ(calls, "event, action");
}

TEST(Claim, PreviewsAreSortedStablyAndShrinkWhenCrowded) {
    EconomyApp app;
    RewardPreviews previews;
    const auto add = [&](const char* text, int order) {
        previews.push_back(std::make_shared<RewardPreview>(Sprite(), text, order, nullptr, RewardType::Coins));
    };
    // Five previews share the order 10 and must keep the sequence in which they were added; a is
    // added last but has order 0 and comes first.
    for (const char* text : {"b", "c", "d", "e", "f"}) add(text, 10);
    add("a", 0);
    // Display returns false when there is no page to show the popup on, and also for an empty list
    // once there is one.
    EXPECT_FALSE(UIRewardsConfirmation::Display(previews));

    app.BuildScreen();
    const auto grid = UIController::GetPage<UIRewardsConfirmation>()->rewardsGridLayoutGroup;
    EXPECT_FALSE(UIRewardsConfirmation::Display(RewardPreviews()));
    EXPECT_TRUE(UIRewardsConfirmation::Display(previews));
    EXPECT_THAT(PopupTexts(), ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_EQ(grid->CellSize(), Vec2(300));
    // Six previews fit at 300, and the seventh shrinks the cells to 200. A single row afterwards
    // must bring 300 back, since the same grid is used again.
    add("g", 10);
    UIRewardsConfirmation::Display(previews);
    EXPECT_EQ(grid->CellSize(), Vec2(200));
    UIRewardsConfirmation::Display(std::vector<RewardItem>(1));
    EXPECT_EQ(grid->CellSize(), Vec2(300));
}

TEST(Claim, ARewardThatArrivesWhileThePopupClosesIsStillShown) {
    EconomyApp app;
    app.BuildScreen();
    int closed = 0;
    UIRewardsConfirmation::Display(CoinsAndLives()->GetPreviews(), [&] { ++closed; });
    app.TapButton("Claim");
    // Arrives between the tap and the end of the closing popup. It must neither be lost nor run
    // the first popup's callback again: a second popup follows, and its row waits for the claim in
    // FlowRewards.
    RewardBaseHandle::Instance()->SetReward(RewardItem{RewardType::Coins, 9}, false);
    app.Wait(4);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(app.HasButton("Claim"));
    EXPECT_EQ(RewardBaseHandle::FlowRewards().size(), 1);
}

}  // namespace

}  // namespace Varnholt
