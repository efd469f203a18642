// Lives over time and across restarts, and their indicator and panel.
#include "core/events/game_controller_events.h"
#include "core/save/save_controller.h"
#include "economy/lives/lives_rewards.h"
#include "economy/lives/ui_add_lives_panel.h"
#include "economy_app.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_query.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr double kMinute = 60;

// Zero when no refill runs.
double MinutesToNextLife() {
    // The status gives the time to the next life as a negative span, so fifteen minutes left reads
    // as -15 and is turned round here.
    const LivesStatus& status = LivesSystem::Status();
    return status.NewLifeTimerEnabled() ? -status.NewLifeTime().TotalMinutes() : 0;
}

TEST(Lives, EveryElapsedPeriodCountsWhetherClosedOrInTheBackground) {
    const struct {
        double minutesAway;
        int lives;
        // Three of five lives are taken and a life returns every 20 minutes. After 30 minutes one
        // is back and 10 remain to the next; after 45, two are back and 15 remain; after 65 the
        // count is full and no timer runs. A clock set back by 30 minutes gives nothing and
        // lengthens the wait to 20 + 30 = 50.
        double minutesToNext;
    } cases[] = {{5, 2, 15}, {30, 3, 10}, {45, 4, 15}, {65, 5, 0}, {1e6, 5, 0}, {-30, 2, 50}};

    for (const bool isClosed : {true, false}) {
        for (const auto& [minutesAway, lives, minutesToNext] : cases) {
            SCOPED_TRACE(testing::Message() << minutesAway << " minutes, closed: " << isClosed);
            // With a zone five hours off UTC, a mix of local and universal time would show as an
            // error of many periods.
            EconomyApp app({}, {.utcOffsetSeconds = -5 * 3600});
            LivesSystem::TakeLife(3);
            if (isClosed) {
                app.ComeBackAfter(minutesAway * kMinute);
            } else {
                app.SkipClock(minutesAway * kMinute);
            }
            // Longer than the quarter second between two updates of the countdown, so at least one
            // has seen the new clock.
            app.Wait(0.3);
            EXPECT_EQ(LivesSystem::Lives(), lives);
            // The tolerance is three seconds, enough for the short wait above.
            EXPECT_NEAR(MinutesToNextLife(), minutesToNext, 0.05);
        }
    }
}

TEST(Lives, TheCountKeepsToItsBoundsAndTheTimerToTheCount) {
    EconomyApp app;
    // A reward may go over the maximum, from 5 to 6. The AddLife call below is held to it, and so
    // brings 6 back to 5 instead of making it 7.
    LivesReward(1).ApplyReward();
    EXPECT_EQ(LivesSystem::Lives(), 6);
    LivesSystem::AddLife(1, false);
    EXPECT_EQ(LivesSystem::Lives(), 5);
    EXPECT_EQ(MinutesToNextLife(), 0);

    // The count is now below the new maximum of 7, so a refill starts with a whole period.
    LivesMaxLivesReward(7).ApplyReward();
    EXPECT_EQ(MinutesToNextLife(), 20);
    app.SkipClock(5 * kMinute);
    // Taking more than there are stops at zero. The timer was already running, so it keeps its
    // remaining 20 - 5 = 15 minutes and does not start afresh.
    LivesSystem::TakeLife(99);
    app.Wait(0.3);
    EXPECT_EQ(LivesSystem::Lives(), 0);
    EXPECT_NEAR(MinutesToNextLife(), 15, 0.05);

    // Restarts with no time passed, to show that the raised maximum was saved: the refill goes to
    // 7, not 5.
    app.ComeBackAfter(0);
    LivesSystem::RefillLifes();
    EXPECT_EQ(LivesSystem::Lives(), 7);
    EXPECT_EQ(MinutesToNextLife(), 0);
}

TEST(Lives, TheRemoteMaximumHoldsForNewPlayersAndThePeriodForAll) {
    // `resetTime` is in seconds, so 60 gives the one minute checked below.
    EconomyApp app(R"({"lives": {"maxCount": 3, "resetTime": 60}})");
    EXPECT_EQ(LivesSystem::Lives(), 3);
    LivesSystem::TakeLife(2);
    EXPECT_EQ(MinutesToNextLife(), 1);

    // The player already has a saved maximum of 3, so the 9 is ignored. The period of zero is
    // taken up, and the start has to cope with it and still stop at 3.
    app.remoteConfig = R"({"lives": {"maxCount": 9, "resetTime": 0}})";
    app.ComeBackAfter(2 * kMinute);
    EXPECT_EQ(LivesSystem::Lives(), 3);
    EXPECT_EQ(LivesSystem::MaxLivesCount(), 3);
}

TEST(Lives, UnlimitedTimeAddsUpOutlastsARestartAndEndsFull) {
    EconomyApp app;
    LivesSystem::TakeLife(4);
    // The reward counts in minutes, while EnableInfiniteMode below takes seconds. After 4 minutes
    // 6 are left, the second reward makes 16, and 6 minutes away leave 10.
    LivesInfiniteModeReward(10).ApplyReward();
    app.SkipClock(4 * kMinute);
    LivesInfiniteModeReward(10).ApplyReward();
    // Costs nothing while lives are unlimited, so the count stays at 1.
    LivesSystem::TakeLife(1);
    EXPECT_EQ(LivesSystem::Lives(), 1);

    app.ComeBackAfter(6 * kMinute);
    EXPECT_NEAR(LivesSystem::Status().InfiniteModeTime().TotalMinutes(), 10, 0.05);
    app.SkipClock(10 * kMinute);
    app.Wait(0.3);
    EXPECT_FALSE(LivesSystem::InfiniteMode());
    EXPECT_EQ(LivesSystem::Lives(), 5);

    LivesSystem::TakeLife(1);
    LivesSystem::EnableInfiniteMode(60);
    // Switched off by hand, unlimited time does not fill the lives as running out does: the
    // missing life still waits, with a full period ahead.
    LivesSystem::DisableInfiniteMode();
    EXPECT_EQ(MinutesToNextLife(), 20);
}

TEST(Lives, UnlimitedTimeThatEndsWhileClosedEndsFullToo) {
    for (const bool isLocked : {false, true}) {
        SCOPED_TRACE(isLocked ? "with a locked life" : "without a lock");
        EconomyApp app;
        LivesSystem::TakeLife(4);
        // The 30 minutes run out during the 40 away, so the lives are filled first and the lock is
        // charged after that: 5 - 1 = 4. The timer for that life starts at the launch and reads
        // 20, not 10.
        LivesInfiniteModeReward(30).ApplyReward();
        if (isLocked) LivesSystem::LockLife();
        app.ComeBackAfter(40 * kMinute);
        app.Wait(0.3);
        EXPECT_FALSE(LivesSystem::InfiniteMode());
        // As if it had ended in play, before the lock was charged at the start.
        EXPECT_EQ(LivesSystem::Lives(), isLocked ? 4 : 5);
        EXPECT_NEAR(MinutesToNextLife(), isLocked ? 20 : 0, 0.05);
    }
}

// Every write replaces the whole save file, so a countdown must not ask for one four times a second.
TEST(Lives, OnlyANewCountOrDateAsksForAWrite) {
    EconomyApp app;
    // Saves first, which clears any earlier request, so a true result comes from the idle second
    // alone.
    const auto idleAsksForAWrite = [&app] {
        SaveController::Save();
        app.Wait(1);
        return SaveController::IsSaveRequired();
    };
    EXPECT_FALSE(idleAsksForAWrite()) << "full";

    LivesSystem::TakeLife(1);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_FALSE(idleAsksForAWrite()) << "refilling";
    app.SkipClock(20 * kMinute);
    app.Wait(0.3);
    EXPECT_TRUE(SaveController::IsSaveRequired()) << "a life came back";

    LivesSystem::TakeLife(2);
    // Unlimited time is given in seconds here. Its end fills the count from 3 to 5, and that
    // change must ask for a write.
    LivesSystem::EnableInfiniteMode(10 * kMinute);
    EXPECT_FALSE(idleAsksForAWrite()) << "unlimited";
    app.SkipClock(10 * kMinute);
    app.Wait(0.3);
    EXPECT_TRUE(SaveController::IsSaveRequired()) << "unlimited time is over";
    EXPECT_EQ(LivesSystem::Lives(), 5);
}

// Of five lives, three are left after the first restart. The second restart changes nothing, so a
// lock that was charged is not charged again.
TEST(Lives, ALockIsChargedOnceAtTheNextStart) {
    EconomyApp app;
    LivesSystem::LockLife();
    LivesSystem::UnlockLife(true);
    EXPECT_EQ(GameControllerEvents::OnLevelFailed.DispatchCount(), 1);
    EXPECT_TRUE(LivesSystem::IsLocked());
    app.ComeBackAfter(1);
    EXPECT_EQ(LivesSystem::Lives(), 3);
    app.ComeBackAfter(1);
    EXPECT_EQ(LivesSystem::Lives(), 3);

    // With no lives left, the charge must not push the count below zero.
    LivesSystem::TakeLife(3);
    LivesSystem::LockLife();
    app.ComeBackAfter(1);
    EXPECT_EQ(LivesSystem::Lives(), 0);
}

// The sign is dropped, hours appear from the first full hour, and days are folded into them: two
// days and 30 minutes read 48:30:00.
TEST(Lives, LongTimesKeepTheirHours) {
    EXPECT_EQ(LivesSystem::GetFormatedTime(-TimeSpan(0, 19, 59)), "19:59");
    EXPECT_EQ(LivesSystem::GetFormatedTime(-TimeSpan(1, 0, 5)), "01:00:05");
    EXPECT_EQ(LivesSystem::GetFormatedTime(TimeSpan(2, 0, 30, 0)), "48:30:00");
}

TEST(LivesViews, TheIndicatorOffersLivesOnlyWhileSomeAreMissing) {
    EconomyApp app;
    app.BuildScreen();
    const Label& duration = *app.livesIndicator->durationText;
    EXPECT_EQ(duration.Text(), "FULL!");
    EXPECT_FALSE(app.HasButton("AddLives"));

    // The texts are checked with no wait between, so the indicator has to follow the service at
    // once and not at its next tick.
    LivesSystem::TakeLife(1);
    EXPECT_EQ(app.livesIndicator->livesCountText->Text(), "4");
    EXPECT_EQ(duration.Text(), "20:00");
    app.TapButton("AddLives");
    app.Wait(0.5);
    EXPECT_TRUE(app.HasButton("RefillLives"));

    // Starting unlimited time must also take the refill button from a panel that is already open.
    LivesSystem::EnableInfiniteMode(90 * kMinute);
    EXPECT_FALSE(app.HasButton("RefillLives"));
    app.TapButton("Close");
    app.Wait(0.5);
    EXPECT_THAT(VisibleTexts(), Contains("01:29:59"));
    EXPECT_FALSE(app.HasButton("AddLives"));
}

TEST(LivesViews, ThePanelTellsItsOwnerWhetherALifeWasBought) {
    // The tests pay in coins although the settings name another currency; the price of 70 is still
    // read from them.
    EconomyApp app(R"({"lives": {"currency": "Pearls", "price": 70}})");
    std::vector<bool> answers;
    // Each call opens the panel with a callback that records the answer. A null button leaves the
    // panel as it is.
    const auto openAndTap = [&](const char* button) {
        UIAddLivesPanel::Show([&](bool hasLife) { answers.push_back(hasLife); });
        app.Wait(0.5);
        if (button) app.TapButton(button);
        app.Wait(0.5);
    };
    openAndTap(nullptr);  // no scene has the panel yet
    app.BuildScreen();
    LivesSystem::TakeLife(5);
    openAndTap("Close");

    // One coin short. The tap gives no answer and leaves the panel waiting, so after three
    // openings there are two answers: one without a panel and one from Close. The next opening
    // adds a single true.
    SetCoins(69);
    openAndTap("RefillLives");
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(LivesSystem::Lives(), 0);

    SetCoins(70);
    openAndTap("RefillLives");
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_EQ(LivesSystem::Lives(), 5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(app.HasButton("Close"));
}

TEST(LivesViews, ThePanelsHiddenVideoButtonGivesOneLife) {
    EconomyApp app;
    app.BuildScreen();
    LivesSystem::TakeLife(5);
    bool hasLife = false;
    UIAddLivesPanel::Show([&hasLife](bool isReceived) { hasLife = isReceived; });
    app.Wait(0.5);
    SceneObject& video = UIController::GetPage<UIAddLivesPanel>()->rvButton->Object();
    ASSERT_FALSE(video.ActiveSelf());

    // The button is inactive and cannot be reached by a tap, so its handler is called directly. It
    // gives one life, where a refill would give five.
    video.GetComponent<Button>()->onClick();
    app.Wait(0.5);
    EXPECT_TRUE(hasLife);
    EXPECT_EQ(LivesSystem::Lives(), 1);
    EXPECT_FALSE(app.HasButton("Close"));
}

}  // namespace

}  // namespace Varnholt
