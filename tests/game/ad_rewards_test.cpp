// The daily cap on video rewards, and the lucky wheel.
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/serial/json.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ad_rewards/lucky_wheel_manager.h"
#include "game/ad_rewards/watch_ads_power.h"
#include "game/flow/game_controller.h"
#include "game/powerups/pu_controller.h"
#include "game/screens/ui_complete.h"
#include "scenes/power_ups/video_cap.h"
#include "support/fixtures.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

// Checks that rewarded videos are capped per feature, that the counts outlast restarts and damaged
// files, and that the wheel pays what its pointer picked. The cap tests build a card, claim
// rewards on it directly and move the app's clock, which is skipped in seconds. The wheel tests
// build a bare wheel and let it run, first alone and then inside the page of a completed level.
constexpr double kHour = 3600;

// Two frames pass before the card is returned, so that it has started and shows its state.
Ref<WatchAdsPower> StartCap(test::TestApp& app, std::string feature) {
    const auto cap = Instantiate([&](SceneObject*) { return BuildVideoCap(SceneObject::Create("Card"), feature); });
    app.Step(2);
    return cap;
}

void WatchVideos(WatchAdsPower& cap, int count) {
    for (int video = 0; video < count; ++video) cap.ClaimRewardEvent();
}

TEST(VideoCap, EachFeatureCoolsDownOnItsOwnAndItsResetIsSaved) {
    test::TestApp app;
    const auto first = StartCap(app, "First");
    const auto second = StartCap(app, "Second");
    WatchVideos(*first, 3);
    // The third claim is over the cap of two and is not counted.
    EXPECT_EQ(WatchAdsManager::GetPowerUp("First")->currentUses, 2);
    EXPECT_EQ(first->GetTimeUntilNextReset(), TimeSpan::FromHours(24));
    app.SkipClock(kHour);
    WatchVideos(*second, 2);

    // A day has now passed for the first feature but only 23 hours for the second, whose last hour
    // has just begun to run down.
    app.SkipClock(23 * kHour);
    app.Step(2);
    EXPECT_TRUE(first->RewardBtn->Interactable());
    EXPECT_FALSE(first->RewardBtn->Object().ActiveInHierarchy());
    EXPECT_FALSE(second->RewardBtn->Interactable());
    EXPECT_THAT(second->cooldownText->Text(), testing::StartsWith("00:00:59"));

    // Loading again replaces what is in memory, so the values below come from the file.
    WatchAdsManager::Load();
    EXPECT_EQ(WatchAdsManager::GetPowerUp("First")->currentUses, 0);
    EXPECT_EQ(WatchAdsManager::GetPowerUp("Second")->currentUses, 2);
}

TEST(VideoCap, AStartOnALaterDayEndsTheCooldownEarly) {
    test::TestApp app;  // at noon
    WatchVideos(*StartCap(app, "Revive"), 2);
    // It is 23:00 on the same day, and no uses are left. Two hours later the date has changed and
    // both are back, after 13 of the 24 hours.
    app.Restart(11 * kHour);
    EXPECT_EQ(StartCap(app, "Revive")->usedCount->Text(), "0");
    app.Restart(2 * kHour);
    EXPECT_EQ(StartCap(app, "Revive")->usedCount->Text(), "2");
}

// A video pays its power-up and counts its use in one frame, as the power-up page does: the two reach the disk in one
// write of the save file, so a power cut right after it keeps both.
TEST(VideoCap, AVideosCountAndItsPowerUpSurviveAPowerCutTogether) {
    test::GameApp app;
    test::SaveAtLevel(app.data, 10);
    test::WaitForHome(app);
    const auto cap = StartCap(app, "PowerUp");
    const int stock = PUController::GetPUAmount(PUType::Hint);
    // No frame may pass between this and the claim, or the two could end up in separate writes.
    PUController::AddPowerUp(PUType::Hint, 1);
    cap->ClaimRewardEvent();
    app.Step();
    // Waits until the write is on disk, as the kill gives the app no further chance to save.
    SaveController::WaitForWrites();
    app.Kill();

    app.Launch();
    test::WaitForHome(app);
    EXPECT_EQ(PUController::GetPUAmount(PUType::Hint), stock + 1);
    SaveController::WaitForWrites();
    const auto counts = engine::FromJson<PowerUpSaveModel>(app.data.Read("powerup_data.json").value_or("{}"));
    const auto used = std::ranges::find(counts.allPowerUps, "PowerUp", &PowerUpData::powerUpName);
    ASSERT_NE(used, counts.allPowerUps.end());
    EXPECT_EQ(used->currentUses, 1);
}

TEST(VideoCap, ADamagedFileIsLoggedAndSetAside) {
    // Empty, cut short, of the wrong shape, a count below zero and a date that is none: each must
    // be treated as a damaged file.
    for (const char* text :
         {"", "{\"allPowerUps\": [", "[1]", R"({"allPowerUps": [{"powerUpName": "Revive", "currentUses": -5}]})",
          R"({"allPowerUps": [{"powerUpName": "Revive", "cooldownEndUtc": "soon"}]})"}) {
        SCOPED_TRACE(text);
        test::TestApp app;
        app.data.Write("powerup_data.json", text);
        EXPECT_EQ(StartCap(app, "Revive")->usedCount->Text(), "2");
        EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("/powerup_data.json is unreadable: ")));
        // The damaged text is kept unchanged beside the new file, which starts again with no uses.
        EXPECT_EQ(app.data.Read("powerup_data.json.damaged"), text);
        EXPECT_EQ(engine::FromJson<PowerUpSaveModel>(*app.data.Read("powerup_data.json")).allPowerUps.at(0).currentUses,
                  0);
    }
}

Ref<LuckyWheelManager> BuildWheel(SceneObject* parent) {
    SceneObject& object = SceneObject::Create("Wheel", parent);
    const auto wheel = object.AddComponent<LuckyWheelManager>();
    wheel->arrow = object.AddChild("Pointer");
    wheel->multiplierText = object.AddChild("Text").AddComponent<Label>();
    wheel->claimButton = object.AddChild("Claim").AddComponent<Button>();
    // Multipliers and slots match by index: 2 at x = 0, 3 at 150 and 5 at 300.
    wheel->multipliers = {2, 3, 5};
    for (const float x : {0.f, 150.f, 300.f}) {
        wheel->slots.push_back(object.AddChild("Slot"));
        wheel->slots.back()->SetAnchoredPosition({x, 0});
    }
    return wheel;
}

TEST(LuckyWheel, ThePointerTurnsAtTheEndAndTheClaimPaysTheLastSlotPassed) {
    test::TestApp app;
    const auto wheel = Instantiate(BuildWheel);
    int reward = 0;
    wheel->OnRewardCalculated = [&reward](int amount) { reward = amount; };
    app.Step(2);
    EXPECT_FALSE(wheel->Object().ActiveSelf());

    wheel->Object().SetActive(true);
    wheel->RestartWheel();
    app.Wait(0.75);
    // The pointer covers 300 units a second, so it is at 225, past the second slot.
    EXPECT_EQ(wheel->multiplierText->Text(), "Get 3X");
    app.Wait(0.5);
    // After 375 units it has turned at 300 and is back at 225. The place is the same as before,
    // but the last slot passed is now the third, so the pick is 5.
    EXPECT_NEAR(wheel->arrow->AnchoredPosition().x, 225, 6);
    EXPECT_GT(wheel->slots[2]->LocalScale().x, wheel->slots[1]->LocalScale().x);

    wheel->claimButton->onClick();
    EXPECT_EQ(wheel->InitialReward(), 5);
    EXPECT_EQ(reward, 500);
    EXPECT_FALSE(wheel->IsMoving);
}

TEST(LuckyWheel, ItsPickMultipliesTheExtraRewardAndAnUnturnedOneTakesNothingAway) {
    // Half a second brings the pointer to the slot with 3, so the extra 20 coins become 60. A
    // wheel that was not turned must count as 1, not as 0.
    for (const auto& [isTurned, pay] : {std::pair{true, 60}, {false, 20}}) {
        test::GameApp app({.levels = test::FixturePath("levels")});
        Ref<UIComplete> page;  // given its wheel before the scene initialises its pages
        ASSERT_TRUE(app.WaitUntil([&page] { return bool(page = Scenes::FindFirst<UIComplete>(true)); }));
        const auto wheel = page->LuckyWheel = Instantiate(BuildWheel, &page->Object());
        const auto coins = test::WaitForLevel(app)["coins"].AsInt();
        if (isTurned) {
            wheel->Object().SetActive(true);
            wheel->RestartWheel();
            app.Wait(0.5);
            wheel->StopAndReward();
        }

        GameController::GameComplete();
        app.WaitForButton("Next");
        // The page must not show the wheel by itself, whether or not it was turned earlier.
        EXPECT_FALSE(wheel->Object().ActiveSelf());
        page->OnExtraRewardButtonClicked();
        app.Wait(5);
        EXPECT_EQ(test::WaitForLevel(app)["coins"].AsInt(), coins + pay);
    }
}

}  // namespace
}  // namespace Varnholt
