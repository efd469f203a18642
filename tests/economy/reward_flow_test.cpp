// The flights of rewards to their counters.
#include "economy/claim/reward_base_handle.h"
#include "economy/flow/coin_bag_ui_animation.h"
#include "economy/flow/currency_flow.h"
#include "economy/flow/rich_text_popup.h"
#include "economy/flow/ui_currency_effects.h"
#include "economy_app.h"
#include "engine/base/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_query.h"
#include "shell/panels/ui_panel_manager.h"
#include "shell/transition/scene_transition_manager.h"

namespace Varnholt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A flight is recognised by an object of this name, which is there while the flight lasts and gone
// after it.
bool IsFlying() {
    return Scenes::FindObject("Fake Target") != nullptr;
}

// With the time scale at 0 a tween on game time would never move, so this also shows that the
// flights run while the game is paused. Each starts about 510 units from its target, is still on
// its way after 0.2 of its 0.5 seconds, and has arrived by 0.6.
TEST(RewardFlow, EveryPathEndsOnItsTargetAndLeavesNothingRunning) {
    EconomyApp app;
    Time::SetScale(0);
    for (const auto& [effect, name] : Enumerators<CurrencyMoveEffect>()) {
        SceneObject& icon = SceneObject::Create("Icon");
        icon.SetAnchoredPosition({300, -400});
        UICurrencyEffects::MoveTo(icon, effect, {10, 20}, 0.5f);
        app.Wait(0.2);
        EXPECT_GT(Distance(icon.AnchoredPosition(), Vec2(10, 20)), 1) << name;
        app.Wait(0.4);
        EXPECT_LT(Distance(icon.AnchoredPosition(), Vec2(10, 20)), 0.01f) << name;
        EXPECT_FALSE(motion::IsTweening(icon)) << name;
    }
}

TEST(RewardFlow, TheSpareEffectsReachTheirEndsWhileTheGameIsPaused) {
    using namespace UICurrencyEffects;
    constexpr Vec2 kTarget{10, 20};
    EconomyApp app;
    Time::SetScale(0);
    // The return type is spelled out because a lambda would otherwise deduce a value, and the
    // effects must move the object in the scene, not a copy.
    const auto newIcon = []() -> SceneObject& { return SceneObject::Create("Icon").AddComponent<Image>()->Object(); };
    SceneObject& rising = newIcon();
    SceneObject& curving = newIcon();
    SceneObject& bursting = newIcon();
    RiseAndMove(rising, kTarget, 100, 0.5f);
    CurveMove(curving, kTarget, 0.5f);
    BurstAndMove(bursting, kTarget, 100, 0.5f);
    // Scaling, popping and fading run on icons that are already moving. They change other
    // properties, so the moves must still end on the target.
    ScaleIn(rising, Vec3(2), 0.5f);
    Pop(curving, 0.5f);
    FadeIn(*rising.GetComponent<Image>(), 0.5f);
    const auto shaken = newIcon().GetComponent<Image>();
    ShakeAndFade(*shaken, 0.5f);

    app.Wait(0.6);
    for (const SceneObject* icon : {&rising, &curving, &bursting}) {
        EXPECT_LT(Distance(icon->AnchoredPosition(), kTarget), 0.01f);
    }
    EXPECT_EQ(rising.LocalScale(), Vec3(2));
    EXPECT_EQ(curving.LocalScale(), Vec3(1));
    EXPECT_EQ(rising.GetComponent<Image>()->GetColor().a, 1);
    EXPECT_EQ(shaken->GetColor().a, 0);
}

// The text is given as 7 and shown as +7, so the sign is added on the way. The popup must remove
// itself within 1.3 seconds.
TEST(RewardFlow, ThePopupTesterPlaysItsTextOverItsTarget) {
    EconomyApp app;
    app.BuildScreen();
    const auto tester = SceneObject::Create("Tester").AddComponent<RichTextPopupTester>();
    tester->Target = app.coinCounter->Object();
    tester->TestText = "7";
    tester->Settings.WorldPosition = {0, -300, 0};
    tester->PlayPopup();
    app.Wait(0.3);
    EXPECT_THAT(VisibleTexts(), Contains("+7"));
    app.Wait(1);
    EXPECT_THAT(VisibleTexts(), Not(Contains("+7")));
}

TEST(RewardFlow, AFlightPulsesItsTargetShowsItsAmountAndCleansUp) {
    EconomyApp app;
    app.BuildScreen();
    // This is a copy, so the popup and the amount set below don't reach the controller's own
    // entry. EndPoint still leads to the counter on the screen, whose scale is watched.
    RewardTransform flight = *app.flights->GetPreparedTransform({RewardType::Coins});
    flight.IsTextPopup = true;
    flight.AmountAdded = 20;
    flight.TextPopupSettings.WorldPosition = {0, -300, 0};
    int hits = 0;
    Time::SetScale(0);
    CurrencyFlow::SpawnCurrency(flight, [&] { ++hits; });

    // The pulse is over soon after the icons land, so it has to be caught first. Waiting for the
    // end of the flight before that could miss it.
    ASSERT_TRUE(app.WaitUntil([&] { return flight.EndPoint->LocalScale().x > 1.1f; }));
    ASSERT_TRUE(app.WaitUntil([] { return !IsFlying(); }));
    app.Wait(0.3);
    EXPECT_EQ(hits, 1);
    EXPECT_THAT(VisibleTexts(), Contains("+20"));
    app.Wait(1);
    EXPECT_THAT(VisibleTexts(), Not(Contains("+20")));
    // The pulse must give back the exact scale, or the counter would grow a little with every
    // flight.
    EXPECT_EQ(flight.EndPoint->LocalScale(), Vec3(1));
}

TEST(RewardFlow, APlaybackWaitsForItsFlightsTogetherOrInTurn) {
    EconomyApp app;
    app.BuildScreen();
    // Returns the time spent on flights alone. The 0.6 seconds are what a playback takes even when
    // nothing flies, as the last check shows by coming out at about 0.
    const auto secondsFor = [&](std::vector<FlowReward> rewards) {
        const double start = Time::Now();
        bool isDone = false;
        app.flights->PlayPurchaseAnimation(std::move(rewards), [&] { isDone = true; });
        EXPECT_TRUE(app.WaitUntil([&] { return isDone; }));
        return Time::Now() - start - 0.6;
    };
    const FlowReward coins{RewardType::Coins};
    const double oneFlight = secondsFor({coins});
    EXPECT_GT(oneFlight, 1);
    EXPECT_NEAR(secondsFor({coins, coins}), oneFlight, 0.1);
    // Together, two flights take as long as one; in turn, twice as long.
    app.flights->PlaySimultaneous = false;
    EXPECT_NEAR(secondsFor({coins, coins}), 2 * oneFlight, 0.1);

    // No icons, no target in this scene, and no flight of that type.
    app.flights->GetPreparedTransform(coins)->InstantiateAmount = 0;
    // Rewards that can't fly must still count as finished, or the callback would never come. Only
    // the type without a flight is logged.
    EXPECT_NEAR(secondsFor({coins, {RewardType::Piggy}, {RewardType::Question}}), 0, 0.1);
    EXPECT_THAT(app.TakeLog(), Contains(HasSubstr("No RewardTransform found for type: Question")));
}

TEST(RewardFlow, TheLevelEndQueueFliesOnceTheSceneHasLoaded) {
    EconomyApp app;
    // The queue keeps one entry for each type, in the order of first arrival, so the second Coins
    // is dropped. It is filled before any screen exists, as it would be at the end of a level.
    for (const RewardType type : {RewardType::Coins, RewardType::Piggy, RewardType::Coins})
        RewardFlowQueue::AddReward({type});
    EXPECT_THAT(RewardFlowQueue::GetRewards(),
                ElementsAre(FlowReward{RewardType::Coins}, FlowReward{RewardType::Piggy}));
    int completions = 0;
    RewardFlowController::OnFlowAnimationComplete.Add([&] { ++completions; });

    app.BuildScreen();
    // Building the screen only holds the panels back; the flight itself waits for AfterLoad. Piggy
    // has no target in this scene and must not keep the queue from completing.
    EXPECT_FALSE(IsFlying());
    EXPECT_TRUE(UIPanelManager::IsRewardFlowAnimation()) << "panels wait from the scene's start";
    SceneTransitionManager::AfterLoad("");
    EXPECT_TRUE(IsFlying());
    app.Wait(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(RewardFlowQueue::HasRewards());
    EXPECT_FALSE(UIPanelManager::IsRewardFlowAnimation());
}

// Without a controller the claim must still go through: nothing flies, but the list of rewards
// waiting for a flight is emptied all the same.
TEST(RewardFlow, ASingleClaimedRowFliesWhereThereIsAController) {
    for (const bool withFlights : {true, false}) {
        EconomyApp app;
        app.BuildScreen(withFlights);
        RewardBaseHandle::Instance()->SetReward(RewardItem{RewardType::Coins, 5}, false);
        app.TapButton("Claim");
        EXPECT_EQ(IsFlying(), withFlights);
        app.Wait(4);
        EXPECT_THAT(RewardBaseHandle::FlowRewards(), ElementsAre());
    }
}

// The bag is seen at its height first and the loose coin after it, and both are back at exactly 0
// a second later. A second round proves that the hop repeats by itself, and after the stop no hop
// may begin within 4 seconds.
TEST(RewardFlow, TheCoinBagHopsUntilItIsStopped) {
    EconomyApp app;
    SceneObject& bag = SceneObject::Create("Bag");
    SceneObject& coin = SceneObject::Create("Coin");
    const auto animation = bag.AddComponent<CoinBagUIAnimation>();
    animation->bagIcon = bag;
    animation->topCoins = {bag.AddChild("Top")};
    animation->bottomCoins = {coin};

    const auto isUp = [&] { return bag.AnchoredPosition().y > 79; };
    for (int hop = 0; hop < 2; ++hop) {
        ASSERT_TRUE(app.WaitUntil(isUp));
        ASSERT_TRUE(app.WaitUntil([&] { return coin.AnchoredPosition().y > 45; }));
        app.Wait(1);
        EXPECT_EQ(bag.AnchoredPosition().y, 0);
        EXPECT_EQ(coin.AnchoredPosition().y, 0);
    }
    animation->StopAnimation();
    EXPECT_FALSE(app.WaitUntil(isUp, 4));
}

}  // namespace

}  // namespace Varnholt
