// The puzzle from first tap to next level, through the playtest program.
#include <gmock/gmock.h>

#include "support/fixtures.h"
#include "support/puzzle.h"

namespace {

using engine::Json;
using namespace test;

constexpr int kArrows = 7;  // on the fixture's board, which allows 20 seconds

std::vector<std::string> OnFixtureBoard(const TempFolder& data, std::string_view condition = "Star") {
    const std::string config = fmt::format(R"({{"game": {{"GameConstrain": "{}"}}}})", condition);
    return {"--levels", FixturePath("levels"), "--config", data.Write("config.json", config)};
}

size_t ArrowsLeft(const Json& state) {
    return state["board"]["arrows"].Items().size();
}

TEST(Puzzle, ANewPlayerWinsThreeLevelsAndThenStartsInTheMenu) {
    const TempFolder data;
    {
        PlaytestProcess game(data);
        const auto startCoins = WaitForLevel(game)["coins"].AsInt();
        for (int level = 1; level <= 3; ++level) {
            EXPECT_TRUE(game.HasText(fmt::format("LEVEL {}", level)));
            SolveBoard(game);
            EXPECT_TRUE(game.HasText(fmt::format("Level {}", level)));
            EXPECT_EQ(game.State()["level"], level);
            const Json next = TapIntoLevel(game, "Next");
            EXPECT_EQ(next["level"], level + 1);
            EXPECT_EQ(next["coins"].AsInt(), startCoins + 20 * level);
            EXPECT_EQ(next["lives"], 5);
        }
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data);
    EXPECT_EQ(WaitForHome(game)["scene"], "Menu");
    EXPECT_EQ(TapIntoLevel(game, "Play")["level"], 4);
}

// A newcomer is shown where to tap, and what a blocked tap costs, and plays on through the tutorial's own taps.
TEST(Puzzle, ANewcomerTapsWhereTheTutorialPointsAndLearnsWhatABlockedArrowCosts) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data));
    WaitForLevel(game);
    const Json shown = game.WaitFor([](const Json& state) { return !state["tutorial"].IsNull(); })["tutorial"];
    EXPECT_EQ(shown["id"], "FirstLevel");
    EXPECT_EQ(shown["text"], "Tap an arrow to slide it off the board.");

    TapWrongArrows(game, 1);
    EXPECT_TRUE(game.HasText("A blocked arrow costs a star, and the third one loses the level."));
    const Json hand = game.State()["tutorial"];
    game.Do(fmt::format("tap {} {}", hand["x"].AsInt(), hand["y"].AsInt()));
    game.Do("wait 0.3");
    const Json after = game.State();
    EXPECT_TRUE(after["tutorial"].IsNull());
    EXPECT_EQ(ArrowsLeft(after), kArrows - 1);
    EXPECT_EQ(after["movesLeft"], 2);
    SolveBoard(game);
}

// A save that can't be read at all: the player is told so over the first level, whose lesson waits until the popup
// is closed; neither the next scene nor the next launch says it again.
TEST(Puzzle, AnUnreadableSaveIsToldOfOnceAndTheFirstLessonWaitsForThePopup) {
    constexpr const char* kNotice = "could not be read. It was set aside";
    const TempFolder data;
    data.Write("save", "not a save");
    {
        PlaytestProcess game(data);
        game.WaitForError("save is unreadable");
        const Json told = game.WaitFor([kNotice](const Json& state) {
            return state["scene"] == "Game" && state["texts"].ToString().find(kNotice) != std::string::npos;
        });
        EXPECT_EQ(told["level"], 1);
        game.Do("wait 2");
        EXPECT_TRUE(game.State()["tutorial"].IsNull());
        EXPECT_EQ(data.Read("save.damaged"), "not a save");

        game.TapButton("Close");
        const Json shown = game.WaitFor([](const Json& state) { return !state["tutorial"].IsNull(); });
        EXPECT_EQ(shown["tutorial"]["id"], "FirstLevel");
        EXPECT_FALSE(game.HasText(kNotice));

        SolveBoard(game);
        game.WaitForButton("Next");
        game.TapButton("Next");
        game.WaitFor([](const Json& state) { return state["level"] == 2; });
        game.Do("wait 3");
        EXPECT_FALSE(game.HasText(kNotice)) << "after a change of scene";
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data);
    WaitForLevel(game);
    game.Do("wait 2");
    EXPECT_FALSE(game.HasText("Save damaged"));
}

TEST(Puzzle, AWinLeftOnItsPageIsPaidAtTheNextLaunchAndOnlyThen) {
    const TempFolder data;
    std::int64_t coins = 0;
    {
        PlaytestProcess game(data);
        coins = WaitForLevel(game)["coins"].AsInt();
        SolveBoard(game);
        game.Do("wait 4");
        EXPECT_EQ(game.Finish(), 0);
    }
    for (int launch = 0; launch < 2; ++launch) {
        PlaytestProcess game(data);
        const Json next = WaitForLevel(game);
        EXPECT_EQ(next["level"], 2);
        EXPECT_EQ(next["coins"].AsInt(), coins + 20);
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(Puzzle, ThreeWrongArrowsFailAndAPaidReviveCarriesOnToTheWin) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data));
    const auto startCoins = WaitForLevel(game)["coins"].AsInt();
    ClearArrows(game, 1);
    TapWrongArrows(game, 2);
    TapWrongArrows(game, 2);
    EXPECT_EQ(game.State()["movesLeft"], 1) << "an arrow costs one star at most";

    TapWrongArrows(game, 3);
    EXPECT_EQ(WaitForPage(game, "UIGameOver")["lives"], 5);
    game.TapButton("ReviveCoins");
    const Json revived = WaitForLevel(game);
    EXPECT_EQ(revived["coins"].AsInt(), startCoins - 100);
    EXPECT_EQ(revived["movesLeft"], 3);
    EXPECT_EQ(ArrowsLeft(revived), kArrows - 1);
    SolveBoard(game);

    // Both services heard the failure, the revive's coins and the win, in that order.
    const Json analytics = game.Do("analytics");
    std::vector<std::string> firebase;
    for (const Json& event : analytics["firebase"].Items()) firebase.push_back(event["event"].AsText());
    EXPECT_THAT(firebase, testing::ElementsAre("level_failed", "CurrencySink", "level_complete"));
    EXPECT_EQ(analytics["firebase"][1]["parameters"]["currency_coins"], -100);
    std::vector<std::string> gameAnalytics;
    for (const Json& event : analytics["gameAnalytics"].Items()) gameAnalytics.push_back(event.ToString());
    EXPECT_THAT(gameAnalytics, testing::ElementsAre(testing::HasSubstr(R"("progression":"Fail")"),
                                                    testing::HasSubstr(R"("resource":"Sink")"),
                                                    testing::HasSubstr(R"("progression":"Complete")")));
}

TEST(Puzzle, GivingUpCostsALifeForAReplayOrTheMenu) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data));
    WaitForLevel(game);
    const auto giveUp = [&game] {
        ClearArrows(game, 1);
        TapWrongArrows(game, 3);
        game.TapButton("Close");
        WaitForPage(game, "UILevelQuitPopUpGameOver");
    };

    giveUp();
    const Json replayed = TapIntoLevel(game, "ConfirmReplay");
    EXPECT_EQ(replayed["lives"], 4);
    EXPECT_EQ(replayed["movesLeft"], 3);
    EXPECT_EQ(ArrowsLeft(replayed), kArrows);

    giveUp();
    game.TapButton("Close");
    EXPECT_EQ(game.WaitForScene("Menu")["lives"], 3);
}

TEST(Puzzle, AHalfDoneLevelResumesAfterARestart) {
    const TempFolder data;
    Json left;
    {
        PlaytestProcess game(data, OnFixtureBoard(data));
        WaitForLevel(game);
        TapWrongArrows(game, 1);
        ClearArrows(game, 3);
        left = game.State();
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data, OnFixtureBoard(data));
    const Json resumed = WaitForLevel(game);
    EXPECT_EQ(ArrowsLeft(resumed), kArrows - 3);
    EXPECT_EQ(resumed["board"], left["board"]);
    EXPECT_EQ(resumed["movesLeft"], 2);
    SolveBoard(game);
}

TEST(Puzzle, TheSettingsStopTheClockAndLeavingThroughThemKeepsTheBoard) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data, "Star_and_Time"));
    WaitForLevel(game);
    ClearArrows(game, 2);
    game.TapButton("Settings");
    game.Do("wait 30");
    game.TapButton("Menu");
    WaitForPage(game, "UILevelQuitPopUp");
    game.TapButton("Close");
    game.TapButton("Menu");
    game.TapButton("ConfirmQuit");
    EXPECT_EQ(WaitForHome(game)["lives"], 4);
    EXPECT_EQ(ArrowsLeft(TapIntoLevel(game, "Play")), kArrows - 2);

    ClearArrows(game, 1);
    game.TapButton("Settings");
    game.Do("wait 30");
    game.TapButton("Close");
    game.Do("wait 15");
    EXPECT_FALSE(ShowsPage(game.State(), "UIGameOver"));
    WaitForPage(game, "UIGameOver", 6);
}

TEST(Puzzle, UnderMovesEveryArrowCostsOne) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data, "Moves"));
    EXPECT_EQ(WaitForLevel(game)["movesLeft"], kArrows + 3);
    TapWrongArrows(game, 5);
    ClearArrows(game, 5);
    EXPECT_EQ(ArrowsLeft(WaitForPage(game, "UIGameOver")), 2);
    EXPECT_TRUE(game.HasText("Out of moves!"));
    game.TapButton("ReviveCoins");
    EXPECT_EQ(WaitForLevel(game)["movesLeft"], 3);
    SolveBoard(game);
}

struct TimedCase {
    const char* condition;
    Json movesAfterOneWrongAndOneCleared;
};

class TimedPuzzle : public testing::TestWithParam<TimedCase> {};

TEST_P(TimedPuzzle, TheClockStartsAtTheFirstTouchAndFailsTheLevel) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data, GetParam().condition));
    WaitForLevel(game);
    game.Do("wait 30");
    EXPECT_TRUE(game.HasText("00:20"));

    TapWrongArrows(game, 1);
    ClearArrows(game, 1);
    game.Do("wait 15");
    EXPECT_EQ(game.State()["movesLeft"], GetParam().movesAfterOneWrongAndOneCleared);
    EXPECT_FALSE(ShowsPage(game.State(), "UIGameOver"));
    WaitForPage(game, "UIGameOver", 5);
    EXPECT_TRUE(game.HasText("Out of time!"));

    game.TapButton("ReviveCoins");
    WaitForLevel(game);
    // Only a level that is played for time alone gets seconds. The others get moves, and go on off the clock.
    game.Do("wait 50");
    const bool isOnlyTimed = game.State()["movesLeft"].IsNull();
    ASSERT_EQ(ShowsPage(game.State(), "UIGameOver"), isOnlyTimed);
    if (isOnlyTimed) return;  // a level is revived once
    SolveBoard(game);
}

TEST(Puzzle, ARevivedLevelThatFailsAgainCanOnlyBeGivenUp) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data, "Time"));
    WaitForLevel(game);
    ClearArrows(game, 1);
    WaitForPage(game, "UIGameOver", 25);
    game.TapButton("ReviveVideo");
    WaitForLevel(game);
    WaitForPage(game, "UIGameOver", 25);
    game.Do("wait 1");
    for (const char* offer : {"ReviveVideo", "ReviveCoins"}) EXPECT_FALSE(game.HasButton(offer)) << offer;

    game.TapButton("Close");
    const Json replayed = TapIntoLevel(game, "ConfirmReplay");
    EXPECT_EQ(replayed["lives"], 4);
    EXPECT_EQ(ArrowsLeft(replayed), kArrows);
    ClearArrows(game, 1);
    WaitForPage(game, "UIGameOver", 25);
    game.TapButton("ReviveVideo");  // a new try may be revived again
    WaitForLevel(game);
}

INSTANTIATE_TEST_SUITE_P(, TimedPuzzle,
                         testing::Values(TimedCase{"Time", Json()}, TimedCase{"Moves_and_Time", kArrows + 1},
                                         TimedCase{"Star_and_Time", kArrows + 2}),
                         [](const auto& info) { return info.param.condition; });

}  // namespace
