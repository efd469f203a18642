// The real program, killed at random moments.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "core/name_hash.h"
#include "core/save/format/save_snapshot.h"
#include "economy/piggy_bank/piggy_bank_persistence.h"
#include "engine/serial/json.h"
#include "platform/files.h"
#include "reliability/data_folder.h"
#include "reliability/patient_player.h"
#include "reliability/runs.h"
#include "reliability/watched_game.h"
#include "support/puzzle.h"

namespace {

using namespace Varnholt;
using namespace std::chrono;
using namespace test;

// Where the kill falls depends on the machine; what is checked holds wherever it falls.
void KillSoon(Process& game, const TempFolder& data, Dice& dice) {
    // Half of the kills wait up to 50 ms for a .tmp file to appear and strike at once when one
    // does. The other half fall blindly within 5 ms. A deadline that passes without a .tmp file
    // kills all the same.
    const bool aimsAtAWrite = dice.Chance(0.5);
    const auto deadline = steady_clock::now() + microseconds(dice.Between(0, aimsAtAWrite ? 50'000 : 5'000));
    // There is no sleep in this loop, as a temporary file may be gone again before a sleeper
    // wakes.
    while (steady_clock::now() < deadline) {
        if (aimsAtAWrite && !platform::ListFiles(data.Path(), ".tmp").empty()) break;
    }
    game.Signal(SIGKILL);
    // SIGKILL is 9, so 137 is expected. A game that had already crashed or quit by itself gives
    // another code and fails here.
    EXPECT_EQ(game.Wait(), 128 + SIGKILL);
}

// Leftover temporary files are allowed: a name such as "save.tmp" is neither "save" nor ends in
// ".json", so its bytes are not looked at.
void ExpectEveryFileWhole(const TempFolder& data) {
    for (const auto& [name, bytes] : ReadFolder(data)) {
        EXPECT_THAT(name, testing::Not(testing::HasSubstr(".damaged")));
        if (name == "save") {
            EXPECT_NO_THROW(SaveSnapshot::Decode(bytes));
        } else if (name.ends_with(".json")) {
            EXPECT_TRUE(Json::TryParse(bytes)) << name;
        }
    }
}

// Adds up the cleared arrows of all levels in the save. The folder must already hold a save, since
// value() throws on a missing one.
std::size_t ArrowsClearedOnDisk(const TempFolder& data) {
    std::size_t count = 0;
    for (const SaveSnapshot::Entry& entry : SaveSnapshot::Decode(data.Read("save").value()).entries) {
        if (entry.hash != NameHash(LevelSave::FullName)) continue;
        for (const auto& level : FromJson<LevelSave>(*entry.json).ClearedArrowsPerLevel) {
            count += level.clearedArrowTails.size();
        }
    }
    return count;
}

// Polls the file while the game runs and may be replacing it. The count must match exactly, and
// the limit is real time, generous enough for a busy machine.
void WaitForDisk(const TempFolder& data, std::size_t arrowsCleared) {
    const auto deadline = steady_clock::now() + minutes(5);
    while (ArrowsClearedOnDisk(data) != arrowsCleared) {
        if (steady_clock::now() > deadline) throw std::runtime_error("The save never came");
        std::this_thread::sleep_for(milliseconds(1));
    }
}

std::vector<std::string> OnFirstLevels() {
    return {"--levels", FirstLevels().Path()};
}

class Killed : public testing::TestWithParam<int> {};

// Each launch clears one arrow and waits until it is on disk, then clears another and is killed
// while that one may still be unsaved. After the first launch saved is 1, so the second must show
// 1 or 2 cleared arrows. If it shows 2, the next sure count is 3.
TEST_P(Killed, InALevelItLosesAtMostTheLastArrow) {
    ForEachSeed(GetParam(), 1, [](std::uint32_t seed) {
        constexpr int kLevel = 40;
        Dice dice(seed, 7);
        const TempFolder data;
        SaveAtLevel(data, kLevel);
        Json atFirst;
        std::size_t saved = 0;
        for (int kill = 0; kill < Scaled(8, 2); ++kill) {
            PlaytestProcess game(data, OnFirstLevels());
            WaitForHome(game);
            const Json state = TapIntoLevel(game, "Play");
            if (kill == 0) atFirst = state;
            // No level is finished here, so neither the kills nor the restarts may change any of
            // these.
            for (const char* kept : {"level", "coins", "lives", "powerUps"}) EXPECT_EQ(state[kept], atFirst[kept]);
            const std::size_t cleared = atFirst["board"]["arrows"].Size() - state["board"]["arrows"].Size();
            ASSERT_THAT(cleared, testing::AnyOf(saved, saved + 1));

            ClearArrows(game, 1);
            for (const char* command : {"focus off", "focus on"}) game.Do(command);
            WaitForDisk(data, saved = cleared + 1);
            ClearArrows(game, 1);
            // WriteLine rather than Do, so that the kill can fall while the command is being
            // carried out.
            game.WriteLine("focus off");
            KillSoon(game, data, dice);
            ExpectEveryFileWhole(data);
        }
    });
}

TEST_P(Killed, AnywhereItLeavesEveryFileWhole) {
    ForEachSeed(GetParam(), 1, [](std::uint32_t seed) {
        Dice dice(seed, 8);
        const TempFolder data;
        // The other seeds begin with an empty folder, so the first kills may hit a game that has
        // never saved.
        if (dice.Chance(0.7)) SaveAtLevel(data, 11);
        for (int kill = 0; kill < Scaled(20, 2); ++kill) {
            PlaytestProcess game(data, OnFirstLevels());
            // The draws from -3 to 0 all become 0, which makes a kill during the start far more
            // common than one draw in sixteen.
            const int taps = std::max(dice.Between(-3, 12), 0);  // with none, it is killed as it starts
            game.Do(taps > 0 ? "wait 6" : "wait 0.4");
            for (int tap = 0; tap < taps; ++tap) {
                const Json state = game.State();
                if (state["buttons"].Size() == 0) continue;
                game.Do("tap-button " + Pick(dice, state["buttons"].Items())["name"].AsText());
                // The last tap gets no time to settle, so the kill falls on whatever it set going.
                game.Do(tap + 1 < taps ? "wait 1" : "wait 0");
            }
            // An hour of simulated time keeps the game busy until the kill. It is listed twice to
            // be picked two times in three.
            game.WriteLine(Pick(dice, std::array{"wait 3600", "wait 3600", "focus off"}));
            KillSoon(game, data, dice);
            ExpectEveryFileWhole(data);
        }
        // Files that merely parse are not enough: after all the kills the same folder must still
        // carry a game through a win and a normal exit.
        PlaytestProcess game(data, OnFirstLevels());
        FindALevelAndWinIt(game);
        EXPECT_EQ(game.Finish(), 0);
        ExpectEveryFileWhole(data);
    });
}

// The moments from the last tap of a level to the end of the coins' flight, in simulated seconds.
struct Moment {
    const char* name;
    // When Next is tapped too, this is the wait before that tap, and the kill is timed from the
    // tap by afterNext.
    double afterTheLastTap;
    std::optional<double> afterNext;  // none: Next is not tapped
};
// An empty last value leaves Next alone, while 0 taps it and goes on to the kill with no wait.
constexpr Moment kMomentsOfAWin[] = {
    {"the last arrow leaves", 0.1, {}}, {"the dots turn", 1.5, {}},        {"the page is about to open", 2.9, {}},
    {"the page opens", 3.05, {}},       {"the reward counts up", 3.4, {}}, {"Next waits", 6, {}},
    {"Next is tapped", 6, 0},           {"the coins fly", 6, 0.6},         {"the coins are about to land", 6, 1.15},
    {"the coins land", 6, 1.25},        {"the next level loads", 6, 2.1},  {"the next level has begun", 6, 4},
};

// The first character of FileName is dropped to get the name inside the folder. A missing file
// counts as an empty bank.
int PiggyCoinsOnDisk(const TempFolder& data) {
    const std::optional<std::string> text = data.Read(Framework::PiggyBankPersistence::FileName.substr(1));
    return text ? FromJson<Framework::PiggyBankSaveData>(*text).coinsStored : 0;
}

// Level, coins and piggy bank must agree whenever the kill falls. Either the win is lost and all
// three stand as before, or the level is 12 with 20 more coins and 150 in the bank. A level
// without its coins, or coins paid twice, fails.
TEST_P(Killed, FromTheLastTapToTheEndOfTheFlightAWinPaysOnce) {
    constexpr int kLevel = 11;   // the piggy bank fills from level 10 on
    constexpr int kCoins = 20;   // of a win
    constexpr int kPiggy = 150;  // the bank's share of a win
    ForEachSeed(GetParam(), 1, [](std::uint32_t seed) {
        Dice dice(seed, 9);
        for (const Moment& moment : kMomentsOfAWin) {
            for (const bool losesFocus : {false, true}) {
                SCOPED_TRACE(fmt::format("killed when {}{}", moment.name, losesFocus ? ", after a focus loss" : ""));
                const TempFolder data;
                SaveAtLevel(data, kLevel);
                std::int64_t coins = 0;
                {
                    PlaytestProcess game(data, OnFirstLevels());
                    WaitForHome(game);
                    coins = TapIntoLevel(game, "Play")["coins"].AsInt();
                    // All arrows but one go first, so that the last tap is made by hand and the
                    // moments can be timed from it.
                    ClearArrows(game, static_cast<int>(game.State()["board"]["arrows"].Size()) - 1);
                    const engine::Vec2Int last = FreeArrows(game.State()).at(0);
                    game.Do(fmt::format("tap-cell {} {}", last.x, last.y));
                    game.Do(fmt::format("wait {}", moment.afterTheLastTap));
                    if (moment.afterNext) {
                        game.TapButton("Next");
                        game.Do(fmt::format("wait {}", *moment.afterNext));
                    }
                    if (losesFocus) game.Do("focus off");
                    KillSoon(game, data, dice);
                }
                if (dice.Chance(0.5)) {  // and once more as the game pays at its next start
                    PlaytestProcess game(data, OnFirstLevels());
                    // Up to 8 seconds in steps of a tenth: a draw of 37 waits 3.7.
                    game.Do(fmt::format("wait {}", dice.Between(0, 80) / 10.0));
                    KillSoon(game, data, dice);
                }
                for (int launch = 0; launch < 2; ++launch) {  // the second finds nothing left to pay
                    PlaytestProcess game(data, OnFirstLevels());
                    const Json home = WaitForHome(game);
                    const auto wins = home["level"].AsInt() - kLevel;
                    ASSERT_THAT(wins, testing::AnyOf(0, 1));
                    EXPECT_EQ(home["coins"].AsInt(), coins + kCoins * wins);
                    // The game must have ended before its files are read below, or it might still
                    // be writing them.
                    EXPECT_EQ(game.Finish(), 0);
                    EXPECT_EQ(PiggyCoinsOnDisk(data), kPiggy * wins);
                    ExpectEveryFileWhole(data);
                }
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Batch, Killed, testing::Range(0, Scaled(3)));

}  // namespace
