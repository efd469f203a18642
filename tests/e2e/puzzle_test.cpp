// The puzzle from first tap to next level, through the playtest program.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/name_hash.h"
#include "core/save/format/save_snapshot.h"
#include "support/fixtures.h"
#include "support/puzzle.h"

namespace {

using engine::Json;
using namespace test;
using Varnholt::LevelSave;
using Varnholt::NameHash;
using Varnholt::SaveSnapshot;

// The expected counts below are worked out from this number, so it has to change together with the
// fixture's board. For example, 7 arrows less 3 cleared leave 4, and a board played under "Moves"
// starts with 7 + 3 = 10 moves.
constexpr int kArrows = 7;  // on the fixture's board, which allows 20 seconds

// Writes the config into the test's own folder and returns the launch arguments that point at it.
// A second call on the same folder writes the same file again, which is how a test starts twice
// with one setup.
std::vector<std::string> OnFixtureBoard(const TempFolder& data, std::string_view condition = "Star") {
    // Doubled braces come out of fmt as single ones, so "Time" gives {"game": {"GameConstrain":
    // "Time"}}.
    const std::string config = fmt::format(R"({{"game": {{"GameConstrain": "{}"}}}})", condition);
    return {"--levels", FixturePath("levels"), "--config", data.Write("config.json", config)};
}

// Counts in the state it is given and does not ask the game again, so a state taken earlier still
// gives the count of its own moment.
size_t ArrowsLeft(const Json& state) {
    return state["board"]["arrows"].Items().size();
}

// The first launch must open straight on level 1, since nothing is tapped before WaitForLevel. The
// launch after three wins must open in the menu, with Play leading to level 4.
TEST(Puzzle, ANewPlayerWinsThreeLevelsAndThenStartsInTheMenu) {
    const TempFolder data;
    {
        PlaytestProcess game(data);
        const auto startCoins = WaitForLevel(game)["coins"].AsInt();
        for (int level = 1; level <= 3; ++level) {
            EXPECT_TRUE(game.HasText(fmt::format("LEVEL {}", level)));
            SolveBoard(game);
            EXPECT_TRUE(game.HasText(fmt::format("Level {}", level)));
            // The win alone leaves the level number as it was; the next level shows only after
            // Next is tapped.
            EXPECT_EQ(game.State()["level"], level);
            const Json next = TapIntoLevel(game, "Next");
            EXPECT_EQ(next["level"], level + 1);
            // Each win adds 20 coins: after level 2 the player stands on level 3 with startCoins +
            // 40.
            EXPECT_EQ(next["coins"].AsInt(), startCoins + 20 * level);
            EXPECT_EQ(next["lives"], 5);
        }
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data);
    EXPECT_EQ(WaitForHome(game)["scene"], "Menu");
    EXPECT_EQ(TapIntoLevel(game, "Play")["level"], 4);
}

// What a tutorial would show on its overlay: the dark layer, the hand, or what it lifts there, a power-up's button or
// the gameplay page's line; and that line anywhere at all.
void ExpectNoLesson(Player& game, std::string_view when) {
    for (const std::string_view path :
         {"Tutorial/Dark Layer", "Tutorial/Pointer", "Tutorial/Power-up", "Tutorial/Message", "Message"}) {
        const Json shown = game.Do(fmt::format("rects {}", path))["rects"];
        // A path that matches nothing gives an empty list. EXPECT lets the loop go on after a
        // failure, so one run names every part that is showing.
        EXPECT_TRUE(shown.Items().empty()) << path << " " << when << ": " << shown.ToString();
    }
}

// The save's entries with the names that the lessons kept their records under, in the save's order.
std::vector<const SaveSnapshot::Entry*> TutorialRecordsIn(const SaveSnapshot& save) {
    // The pointers lead into save.entries, so the snapshot has to outlive the list and stay
    // unchanged; a temporary snapshot must not be passed in.
    std::vector<const SaveSnapshot::Entry*> found;
    for (const SaveSnapshot::Entry& entry : save.entries) {
        for (const char* id : {"None", "FirstLevel", "PUExtraTime", "PUHammer", "PUMagnet", "PUHint"}) {
            // Entries are looked up by the hash of their name, so each known name is hashed in the
            // same way and compared.
            if (entry.hash == NameHash(fmt::format("tutorial_{}", id))) found.push_back(&entry);
        }
    }
    return found;
}

// A new player meets no lesson: not on the first level, not at the first blocked tap, and not on the first level
// where each power-up stands on the bar, the freeze on a level with a clock; and no lesson is kept in the save.
TEST(Puzzle, ANewPlayerMeetsNoLessonWhereThePowerUpsAndTheFirstTapsComeAndTheSaveKeepsNone) {
    for (const int level : {1, 5, 7, 9}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const TempFolder data;
        // Level 1 is played without any save, as a new player would. The higher levels need one,
        // and then the game opens in the menu instead of on the board.
        if (level > 1) SaveAtLevel(data, level);
        const std::string config = data.Write("config.json", R"({"game": {"GameConstrain": "Star_and_Time"}})");
        {
            PlaytestProcess game(data, {"--config", config});
            if (level > 1) WaitForHome(game);
            EXPECT_EQ((level > 1 ? TapIntoLevel(game, "Play") : WaitForLevel(game))["level"], level);
            EXPECT_TRUE(game.HasButton("PU:FreezeTimer"));
            game.Do("wait 2");
            ExpectNoLesson(game, "as the level opens");

            const std::vector<engine::Vec2Int> blocked = BlockedArrows(game.State());
            // Level 1 has no blocked arrow and the other levels have at least one. This has to
            // stop the test on a mismatch, because the at(0) below throws on an empty list.
            ASSERT_EQ(blocked.empty(), level == 1);
            TapArrow(game, level == 1 ? FreeArrows(game.State()).at(0) : blocked.at(0));
            game.Do("wait 1");
            ExpectNoLesson(game, level == 1 ? "after the first arrow left" : "after the first blocked tap");
            EXPECT_EQ(game.Finish(), 0);
        }
        const SaveSnapshot save = SaveSnapshot::Decode(data.Read("save").value());
        // Shows that the save really holds the level's entry; otherwise an empty save would pass
        // the check for lessons below.
        EXPECT_GT(std::ranges::count(save.entries, NameHash(LevelSave::FullName), &SaveSnapshot::Entry::hash), 0);
        EXPECT_THAT(TutorialRecordsIn(save), testing::IsEmpty());
    }
}

// A save written while the game still showed lessons, the first level's begun and the hint's finished, as a player
// brings it: it is read whole and nothing comes back of the lessons, and their records stay in it as they were,
// beside all the rest.
TEST(Puzzle, ASaveWithLessonsInItLoadsWholeAndKeepsTheirRecordsAsTheyWere) {
    const std::string stored = ReadFixture("saves/tutorial_records.bin");
    const TempFolder data;
    data.Write("save", stored);
    {
        PlaytestProcess game(data, {"--now", "2026-12-29T11:00:00Z"});
        game.WaitFor([](const Json& state) { return state["scene"] == "Menu" && !state["buttons"].Items().empty(); });
        game.Do("wait 1");
        EXPECT_FALSE(game.HasText("could not be read"));
        // The coins and the level come from the stored save. A game that had dropped it and
        // started afresh would not show them.
        EXPECT_EQ(WaitForHome(game)["coins"], 330);
        EXPECT_EQ(TapIntoLevel(game, "Play")["level"], 5);
        game.Do("wait 2");
        ExpectNoLesson(game, "on the hint's level");
        TapArrow(game, BlockedArrows(game.State()).at(0));  // the step that the first level's lesson waited for
        game.Do("wait 1");
        ExpectNoLesson(game, "after a blocked tap");
        EXPECT_EQ(game.Finish(), 0);
    }
    // A save that can't be read is set aside under a name with "damaged" in it, so no such name
    // may turn up anywhere in the folder.
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
        EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file.path();
    }
    const SaveSnapshot before = SaveSnapshot::Decode(stored);
    const SaveSnapshot after = SaveSnapshot::Decode(data.Read("save").value());
    // Only the loss of an entry counts here. Its value may change during play, and new entries may
    // join it.
    for (const SaveSnapshot::Entry& entry : before.entries) {
        EXPECT_GT(std::ranges::count(after.entries, entry.hash, &SaveSnapshot::Entry::hash), 0)
            << "the entry " << entry.hash << " was lost";
    }
    const std::vector<const SaveSnapshot::Entry*> lessons = TutorialRecordsIn(before);
    const std::vector<const SaveSnapshot::Entry*> kept = TutorialRecordsIn(after);
    // The loop below walks both lists by one index, so a wrong size has to end the test before it.
    ASSERT_EQ(lessons.size(), 5U) << "one for each lesson";
    ASSERT_EQ(kept.size(), lessons.size());
    // Compares place by place, so the records must also keep their order. The two lists come from
    // separate decodes, which is why the contents of json are compared.
    for (std::size_t each = 0; each < kept.size(); ++each) {
        EXPECT_EQ(kept[each]->hash, lessons[each]->hash);
        EXPECT_EQ(*kept[each]->json, *lessons[each]->json) << "as it was";
    }
}

// A save that can't be read at all: the player is told so over the first level; neither the next scene nor the next
// launch says it again.
TEST(Puzzle, AnUnreadableSaveIsToldOfOnce) {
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
        // The unreadable bytes are kept exactly as they were, not dropped or rewritten.
        EXPECT_EQ(data.Read("save.damaged"), "not a save");

        game.TapButton("Close");
        game.Do("wait 1");
        EXPECT_FALSE(game.HasText(kNotice));

        SolveBoard(game);
        game.WaitForButton("Next");
        game.TapButton("Next");
        game.WaitFor([](const Json& state) { return state["level"] == 2; });
        // Leaves time for a late notice to come up; an immediate check could pass too early.
        game.Do("wait 3");
        EXPECT_FALSE(game.HasText(kNotice)) << "after a change of scene";
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data);
    WaitForLevel(game);
    game.Do("wait 2");
    EXPECT_FALSE(game.HasText("Save damaged"));
}

// The first launch wins and quits without tapping Next, so the reward is still open when the
// program ends.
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
    // The first round shows that the win is paid, the second that it is not paid again: both
    // expect coins + 20, where a second payment would give coins + 40.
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
    // From three stars, two wrong arrows leave one. The same call again must cost nothing more,
    // and the call for three then takes the last star through the one arrow that has not been
    // charged yet.
    TapWrongArrows(game, 2);
    TapWrongArrows(game, 2);
    EXPECT_EQ(game.State()["movesLeft"], 1) << "an arrow costs one star at most";

    TapWrongArrows(game, 3);
    // Failing alone takes no life; giving up afterwards does, as the next test shows.
    EXPECT_EQ(WaitForPage(game, "UIGameOver")["lives"], 5);
    game.TapButton("ReviveCoins");
    const Json revived = WaitForLevel(game);
    EXPECT_EQ(revived["coins"].AsInt(), startCoins - 100);
    EXPECT_EQ(revived["movesLeft"], 3);
    // The revive refills the stars but keeps the board: the arrow cleared at the start stays gone,
    // so 6 are left.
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
    // The events are matched as text, so these patterns rely on ToString writing no space after a
    // colon.
    EXPECT_THAT(gameAnalytics, testing::ElementsAre(testing::HasSubstr(R"("progression":"Fail")"),
                                                    testing::HasSubstr(R"("resource":"Sink")"),
                                                    testing::HasSubstr(R"("progression":"Complete")")));
}

TEST(Puzzle, GivingUpCostsALifeForAReplayOrTheMenu) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data));
    WaitForLevel(game);
    // Fails a level that has its three stars and leaves the quit page open, so that the caller
    // picks the way out.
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

    // Closing the quit page is the second way out. It leads to the menu and costs a life just as
    // the replay did: 5, then 4, then 3.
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
    // The same data folder carries the progress over; the arguments only repeat the setup.
    PlaytestProcess game(data, OnFixtureBoard(data));
    const Json resumed = WaitForLevel(game);
    EXPECT_EQ(ArrowsLeft(resumed), kArrows - 3);
    // Compares the whole board, not just the count, so the arrows that remain must be the same
    // ones.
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
    // Longer than the 20 seconds of the board, and the clock is already running from the first
    // arrow. If the settings did not stop it, the level would have failed by now.
    game.Do("wait 30");
    game.TapButton("Menu");
    WaitForPage(game, "UILevelQuitPopUp");
    // Closing the quit page goes back to the settings, so Menu has to be tapped again before the
    // quit can be confirmed.
    game.TapButton("Close");
    game.TapButton("Menu");
    game.TapButton("ConfirmQuit");
    EXPECT_EQ(WaitForHome(game)["lives"], 4);
    // Leaving costs a life but not the progress: 7 - 2 = 5 arrows are still there.
    EXPECT_EQ(ArrowsLeft(TapIntoLevel(game, "Play")), kArrows - 2);

    ClearArrows(game, 1);
    game.TapButton("Settings");
    game.Do("wait 30");
    game.TapButton("Close");
    // Stays under the 20 seconds, so the page may not show yet, unless the 30 spent in the
    // settings had counted. The 6 seconds below then reach past the limit, as 15 + 6 = 21.
    game.Do("wait 15");
    EXPECT_FALSE(ShowsPage(game.State(), "UIGameOver"));
    WaitForPage(game, "UIGameOver", 6);
}

TEST(Puzzle, UnderMovesEveryArrowCostsOne) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data, "Moves"));
    EXPECT_EQ(WaitForLevel(game)["movesLeft"], kArrows + 3);
    // Wrong and cleared arrows cost the same here: 5 + 5 use up all 10 moves and leave 7 - 5 = 2
    // arrows, few enough for the 3 moves that the revive gives.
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
    // Json rather than a number, because a level played for time alone has no moves and reports
    // null.
    Json movesAfterOneWrongAndOneCleared;
};

class TimedPuzzle : public testing::TestWithParam<TimedCase> {};

TEST_P(TimedPuzzle, TheClockStartsAtTheFirstTouchAndFailsTheLevel) {
    const TempFolder data;
    PlaytestProcess game(data, OnFixtureBoard(data, GetParam().condition));
    WaitForLevel(game);
    // Longer than the whole limit, yet the clock must still read its full 20 seconds, as nothing
    // has been touched.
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
    // Null moves mark the level that is played for time alone. In the 50 seconds above its new
    // seconds run out too, while the other levels must still be open and solvable.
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
    // Nothing is tapped after the revive, so the clock must go on by itself, without waiting for a
    // new first touch.
    WaitForPage(game, "UIGameOver", 25);
    // Gives the page time to show its offers, so that their absence below means something.
    game.Do("wait 1");
    for (const char* offer : {"ReviveVideo", "ReviveCoins"}) EXPECT_FALSE(game.HasButton(offer)) << offer;

    game.TapButton("Close");
    const Json replayed = TapIntoLevel(game, "ConfirmReplay");
    // Two failures with a revive between them cost one life, taken on giving up.
    EXPECT_EQ(replayed["lives"], 4);
    EXPECT_EQ(ArrowsLeft(replayed), kArrows);
    ClearArrows(game, 1);
    WaitForPage(game, "UIGameOver", 25);
    game.TapButton("ReviveVideo");  // a new try may be revived again
    WaitForLevel(game);
}

// The condition serves as the test's name, so it may hold only letters, digits and underscores.
// Moves_and_Time expects 10 - 1 - 1 = 8 moves, as both arrows cost one; Star_and_Time expects 9.
INSTANTIATE_TEST_SUITE_P(, TimedPuzzle,
                         testing::Values(TimedCase{"Time", Json()}, TimedCase{"Moves_and_Time", kArrows + 1},
                                         TimedCase{"Star_and_Time", kArrows + 2}),
                         [](const auto& info) { return info.param.condition; });

}  // namespace
