// The game flow in the real Game scene: odd saves, the ways out of a level, analytics and the developer panel.
#include <gmock/gmock.h>

#include "economy/currency/currency_controller.h"
#include "economy/lives/lives_system.h"
#include "economy/shell_links.h"
#include "engine/scene/scenes.h"
#include "engine/serial/json.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/active_session.h"
#include "game/flow/game_controller.h"
#include "game/menu/feature_announcement_popup.h"
#include "game/screens/quit_popups.h"
#include "game/screens/ui_complete.h"
#include "playtest/game_state.h"
#include "presentation/ui/ui_controller.h"
#include "services/analytics/analytics_controller.h"
#include "support/fixtures.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs the real game from saves, taps and direct controller calls, then compares the reported
// state with what the player should be left with. Each test builds its own GameApp and waits for a
// level or the menu before it acts, because the sessions, coins and lives it reaches through
// static calls belong to the running game. Ends of a level are forced through GameController where
// the way there does not matter, and played with taps where it does. The last tests cover the
// developer panel, which is switched on through the settings.
constexpr size_t kArrows = 7;  // on the fixture's only board

// The folder holds a single board, so level 2 and anything later is played on that board too, and
// counts can be compared with kArrows at every level.
TestOptions OnFixtureBoard(std::string settings = "{}") {
    return {.settings = std::move(settings), .levels = FixturePath("levels")};
}

size_t ArrowsLeft(const Json& state) {
    return state["board"]["arrows"].Items().size();
}

// Takes as many lives as are left at the moment, so the count ends at zero whatever it was before.
void SpendEveryLife() {
    LivesSystem::TakeLife(LivesSystem::Lives());
}

TEST(GameFlow, ASaveThatNoLongerFitsStillLeadsToAPlayableLevel) {
    // Each save is paired with the arrows that should be standing. In the fourth, "90_90" and
    // "junk" match no arrow and are passed over while "5_0" does, which leaves 7 - 1 = 6. In the
    // last no moves remain, so the attempt starts afresh and its cleared arrow is back.
    const std::pair<const char*, size_t> cases[] = {
        {R"({"DisplayLevelIndex": -7, "MaxReachedLevelIndex": -7})", kArrows},
        {R"({"DisplayLevelIndex": 2147483647, "LastPlayerLevelIndex": 99})", kArrows},
        {R"({"DisplayLevelIndex": 2, "RealLevelIndex": 400, "IsPlayingRandomLevel": true})", kArrows},
        {R"({"RemainingMoves": 2,
             "ClearedArrowsPerLevel": [{"levelIndex": 0, "clearedArrowTails": ["90_90", "junk", "5_0"]}]})",
         kArrows - 1},
        {R"({"RemainingMoves": 0, "ClearedArrowsPerLevel": [{"levelIndex": 0, "clearedArrowTails": ["5_0"]}]})",
         kArrows},
    };
    for (const auto& [save, arrows] : cases) {
        SCOPED_TRACE(save);
        GameApp app(OnFixtureBoard());
        WriteLevelSave(app.data, FromJson<LevelSave>(save));
        EXPECT_EQ(ArrowsLeft(WaitForLevel(app)), arrows);
        // A board can load with the right count and still be stuck, so it is also played to the
        // end.
        SolveBoard(app);
    }
}

TEST(GameFlow, AnEmptyDatabaseSaysSoAndKeepsTheSave) {
    const TempFolder noLevels;
    GameApp app(OnFixtureBoard());
    WaitForLevel(app);
    TapWrongArrows(app, 1);
    ClearArrows(app, 2);

    // Just the levels folder changes between the runs. The data folder stays, so the progress made
    // above meets a database without levels and must survive it.
    app.options.levels = noLevels.Path();
    app.Restart();
    app.Wait(7);
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("Failed to load LevelData at index -1")));
    EXPECT_TRUE(app.HasText("No levels were found."));

    app.options.levels = FixturePath("levels");
    app.Restart();
    const Json resumed = WaitForLevel(app);
    EXPECT_EQ(ArrowsLeft(resumed), kArrows - 2);
    // The one wrong tap took the budget of 3 down to 2, and the resumed level has to remember that
    // as well as its two cleared arrows.
    EXPECT_EQ(resumed["movesLeft"], 2);
}

TEST(GameFlow, PastTheLastLevelARandomBoardStaysUntilItIsWon) {
    GameApp app;
    StartAtLevel(app, 5000);
    ActiveSession& session = ActiveSession::Current();
    const int board = session.LevelIndex();
    // Level 5000 has index 4999, far past the last board, so its board is drawn at random. Asking
    // again must give the same one, or a replay would swap the board under the player.
    for (int replay = 0; replay < 5; ++replay) EXPECT_EQ(session.GetLevelIndex(4999), board);

    GameController::GameComplete();
    EXPECT_EQ(session.DisplayLevelIndex(), 5000);
    // The win drops the mark that held the random board, which leaves the next level free to draw
    // its own.
    EXPECT_FALSE(session.Save().IsPlayingRandomLevel);
}

TEST(GameFlow, EachEndIsReportedOnceWithTheLevelThatWasPlayed) {
    GameApp app(OnFixtureBoard());
    StartAtLevel(app, 2);
    std::vector<std::string> events;
    AnalyticsController::EventFired.Add([&events](AnalyticsEventType, const AnalyticsRecord& record) {
        // Records of other kinds go through the same event, and the cast leaves them out.
        const auto* level = dynamic_cast<const AnalyticsLevelData*>(record.get());
        if (!level) return;
        std::string& line = events.emplace_back(level->Status);
        for (const auto& [name, value] : level->LevelDelta) line += fmt::format(" {}={}", name, *value.As<int>());
    });

    TapWrongArrows(app, 3);
    // The level has already failed here, so this win must not count. The same goes for the second
    // win and the late GameOver below: two lines come out of all these calls.
    GameController::GameComplete();
    app.TapButton("ReviveVideo");
    GameController::ReviveMoves(5);
    GameController::GameComplete();
    GameController::GameComplete();
    GameController::GameOver(true, 0);
    EXPECT_THAT(events, ElementsAre("level_failed level=1 maxMoves=3 RemaningMoves=3",
                                    "level_complete level=1 maxMoves=3 RemaningMoves=2"));
    // The reports say level=1, the index of level 2, although the session has moved on to index 2
    // by the time the win is over. A win counted twice would have made it 3.
    EXPECT_EQ(ActiveSession::Current().DisplayLevelIndex(), 2);
}

TEST(GameFlow, AnInterstitialIsDueAtEverySecondWinPastTheRequiredLevel) {
    GameApp app(OnFixtureBoard(R"({"monetization": {"isShowAdsOnLevelComplete": true, "levelRequired": 2}})"));
    WaitForLevel(app);
    std::vector<int> winsSinceOne;
    for (int win = 0; win < 4; ++win) {
        GameController::GameComplete();
        // An announcement stands in front of the win screen, and Next cannot be tapped until it is
        // closed.
        if (UIController::IsDisplayed<FeatureAnnouncementPopup>()) app.TapButton("Close");
        TapIntoLevel(app, "Next");
        winsSinceOne.push_back(GameController::LevelCompleteCount());
    }
    // The count goes back to 0 when an interstitial is due. Two wins alone are not enough at level
    // 2, which is not yet past the required level; levels 3 and 4 are the two that count.
    EXPECT_THAT(winsSinceOne, ElementsAre(1, 2, 3, 0));
}

TEST(GameFlow, TheRewardIsPaidOnceHoweverOftenNextIsTapped) {
    GameApp app(OnFixtureBoard());
    const auto coins = WaitForLevel(app)["coins"].AsInt();
    GameController::GameComplete();
    app.TapButton("Next");
    const Vec2 next(UIController::GetPage<UIComplete>()->nextLevelButton->Object().Position());
    // This tap goes to a spot on the screen, so it arrives whether or not the button still
    // answers. A second payment would make it 40 coins instead of 20.
    app.Tap(next);
    app.Wait(5);
    EXPECT_EQ(WaitForLevel(app)["coins"].AsInt(), coins + 20);
}

TEST(GameFlow, TheExtraRewardDoublesThePay) {
    GameApp app(OnFixtureBoard());
    const auto coins = WaitForLevel(app)["coins"].AsInt();
    GameController::GameComplete();
    app.WaitForButton("Next");
    UIController::GetPage<UIComplete>()->OnExtraRewardButtonClicked();
    app.Wait(5);
    EXPECT_EQ(WaitForLevel(app)["coins"].AsInt(), coins + 40);
}

TEST(GameFlow, APressThatOutlastsTheLevelMovesNoArrow) {
    GameApp app(OnFixtureBoard());
    // The arrow has to be a free one, since a blocked arrow would stay on the board anyway and
    // prove nothing.
    const Vec2 point = playtest::CellOnScreen(FreeArrows(WaitForLevel(app)).at(0)).value();
    app.Press(point);
    GameController::GameOver(true, 0);
    app.Wait(0.1);
    app.Release(point);
    EXPECT_EQ(ArrowsLeft(app.State()), kArrows);
}

TEST(GameFlow, ACoinReviveNeedsItsPrice) {
    GameApp app(OnFixtureBoard());
    WaitForLevel(app);
    CurrencyController::Set(CurrencyType::Coins, 99);
    TapWrongArrows(app, 3);
    app.TapButton("ReviveCoins");
    EXPECT_EQ(app.State()["coins"], 99);
    EXPECT_TRUE(GameController::IsGameFinished());
}

TEST(GameFlow, AReplayWithoutALifeOffersARefillOrGoesToTheMenu) {
    GameApp app(OnFixtureBoard());
    WaitForLevel(app);
    CurrencyController::Set(CurrencyType::Coins, 10'000);
    SpendEveryLife();
    GameController::Replay();
    EXPECT_EQ(TapIntoLevel(app, "RefillLives")["lives"], 5);
    EXPECT_TRUE(LivesSystem::IsLocked());

    // Gives the save some progress that the abandoned replay must drop, which the last check looks
    // for at tail 5_0.
    ClearArrows(app, 1);
    SpendEveryLife();
    GameController::Replay();
    app.TapButton("Close");
    app.WaitForScene("Menu");
    EXPECT_FALSE(ActiveSession::Current().Save().IsArrowCleared(0, {5, 0}));
}

TEST(GameFlow, TheReplayPopupStillAnswersAfterARefillThatCouldNotBePaid) {
    GameApp app(OnFixtureBoard());
    WaitForLevel(app);
    CurrencyController::Set(CurrencyType::Coins, 0);
    SpendEveryLife();
    TapWrongArrows(app, 3);
    for (const char* button : {"Close", "ConfirmReplay", "RefillLives"}) app.TapButton(button);
    // The refill that could not be paid led to the store, which has to go before the popup can be
    // tapped again.
    ShellLinks::HideStore();

    LivesSystem::AddLife();
    EXPECT_EQ(TapIntoLevel(app, "ConfirmReplay")["movesLeft"], 3);
}

TEST(GameFlow, TheQuitPopupNamesTheLevelAndAnswersOnce) {
    GameApp app(OnFixtureBoard());
    StartAtLevel(app, 2);
    std::vector<bool> answers;
    // Every Show gets a callback that adds to the same list, so a popup that answered twice would
    // leave an extra entry.
    const auto ask = [&answers] { UILevelQuitPopUp::Show([&answers](bool answer) { answers.push_back(answer); }); };

    ask();
    EXPECT_EQ(UIController::GetPage<UILevelQuitPopUp>()->Title->Text(), "LEVEL 2");
    app.Tap({10, 10});  // beside the card
    ask();
    app.TapButton("ConfirmQuit");
    EXPECT_THAT(answers, ElementsAre(false, true));

    // With infinite lives there is nothing to warn about: the answer is yes within the call, and
    // no popup opens.
    LivesSystem::EnableInfiniteMode(60);
    ask();
    EXPECT_FALSE(UIController::IsDisplayed<UILevelQuitPopUp>());
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST(DeveloperPanel, IsAbsentAsShipped) {
    GameApp app(OnFixtureBoard());
    WaitForLevel(app);
    EXPECT_FALSE(app.HasButton("DevPanel"));
}

TEST(DeveloperPanel, JumpsFailsAndWinsWithoutCostingALife) {
    GameApp app(OnFixtureBoard(R"({"devPanel": {"isEnabled": true}})"));
    WaitForLevel(app);
    // Unfolds the panel, taps one of its buttons and checks that the panel has folded up again, so
    // the next press can start from the toggle.
    const auto press = [&app](std::string_view button) {
        app.TapButton("DevPanel");
        app.TapButton(button);
        EXPECT_FALSE(app.HasButton(button));
        app.Wait(1);
        return app.State();
    };
    // Level 1 has nothing before it, so the jump back stays there.
    EXPECT_EQ(press("DevPrevious")["level"], 1);
    press("DevNext");
    EXPECT_TRUE(app.HasText("LEVEL 2"));
    EXPECT_TRUE(ShowsPage(press("DevWin"), "UIComplete"));
    // The win has already moved the session on to level 3, which is why one step back lands on 2.
    EXPECT_EQ(press("DevPrevious")["level"], 2);
    const Json failed = press("DevFail");
    EXPECT_TRUE(ShowsPage(failed, "UIGameOver"));
    EXPECT_EQ(failed["lives"], 5);
}

TEST(DeveloperPanel, ALongPressHidesTheToggleWithoutUnfoldingIt) {
    GameApp app(OnFixtureBoard(R"({"devPanel": {"isEnabled": true}})"));
    WaitForLevel(app);
    const SceneObject& toggle = *Scenes::FindObject("DevPanel");
    app.Press(Vec2(toggle.Position()));
    app.Wait(1.1);
    app.Release(Vec2(toggle.Position()));
    app.Wait(0.5);
    // The toggle is hidden by its alpha and remains in place, so the tap below can still reach it
    // and unfold the panel.
    EXPECT_EQ(toggle.GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(app.HasButton("DevNext"));

    app.Tap(Vec2(toggle.Position()));
    app.WaitForButton("DevNext");
}

}  // namespace
}  // namespace Varnholt
