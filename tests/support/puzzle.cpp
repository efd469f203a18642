/*
 * Plays levels by reading the board out of `state`, letting the game's own solver say which arrows
 * can leave, and tapping their heads. The save helpers write files that the game reads at its
 * start, so they come before its first frame. The waiting helpers then bring the player to a
 * screen at rest, and the tapping ones start from there. Each step asks for a new state, because a
 * Json state is a picture of one moment and doesn't follow the game.
 */
#include "support/puzzle.h"

#include <algorithm>

#include "core/name_hash.h"
#include "core/save/format/save_snapshot.h"
#include "engine/serial/json.h"
#include "game/board/level_solver.h"
#include "game/flow/active_session.h"

namespace test {
namespace {

using namespace Varnholt;

constexpr double kIntroSecondsPerCell = 0.05;  // a little over the board's own pace

LevelData BoardIn(const Json& state) {
    const Json& board = state["board"];
    LevelData level;
    level.width = static_cast<int>(board["width"].AsInt());
    level.height = static_cast<int>(board["height"].AsInt());
    for (const Json& body : board["arrows"].Items()) {
        // The arrows keep their order, so that an index in the solver's answer also fits this
        // list.
        level.arrowPaths.emplace_back().body = FromJsonValue<std::vector<GridCell>>(body);
    }
    return level;
}

std::vector<Vec2Int> Heads(const Json& state, bool areFree) {
    const LevelData level = BoardIn(state);
    const LevelSolution solution = SolveLevel(level);
    std::vector<Vec2Int> heads;
    for (int index = 0; index < std::ssize(level.arrowPaths); ++index) {
        // The solver's first round holds the arrows that can leave now. With three arrows and a
        // first round of 0 and 2, the free heads are those of 0 and 2, and the blocked one is that
        // of 1. Without any round every arrow counts as blocked.
        const bool isFree = !solution.rounds.empty() && std::ranges::count(solution.rounds.front(), index) > 0;
        if (isFree == areFree) heads.push_back(level.arrowPaths[index].body.front());
    }
    return heads;
}

int ArrowCount(const Json& state) {
    return static_cast<int>(state["board"]["arrows"].Items().size());
}

LevelSave ProgressUpTo(int levelNumber) {
    LevelSave save;
    // Levels count from 1 and these indexes from 0: level 5 gives 4 here and 3 as the last
    // completed, level 1 gives 0 and -1.
    save.DisplayLevelIndex = save.RealLevelIndex = save.MaxReachedLevelIndex = levelNumber - 1;
    save.CompletedLevelIndex = levelNumber - 2;
    return save;
}

bool CanReachSettings(const Json& state) {
    return std::ranges::any_of(state["buttons"].Items(),
                               [](const Json& button) { return button["name"] == "Settings"; });
}

}  // namespace

void WriteLevelSave(const TempFolder& data, const LevelSave& save) {
    SaveSnapshot snapshot;
    // The only entry of a new snapshot, so nothing of an earlier save in the folder remains.
    snapshot.entries.push_back({NameHash(LevelSave::FullName), std::make_shared<const std::string>(ToJson(save))});
    data.Write("save", snapshot.Encode());
    // The same moment as the "--now" that PlaytestProcess passes by default; the two belong
    // together.
    data.Write(kDailyRecordFile, R"({"instances": [{"lastRewardTimeStr": "2026-03-05T12:00:00Z", "lastReward": 1}]})");
}

void SaveAtLevel(const TempFolder& data, int levelNumber) {
    WriteLevelSave(data, ProgressUpTo(levelNumber));
}

void StartAtLevel(GameApp& app, int levelNumber) {
    LevelSave save = ProgressUpTo(levelNumber);
    save.MaxReachedLevelIndex = 0;  // start-up chooses its scene by this
    WriteLevelSave(app.data, save);
    WaitForLevel(app);
    // Put back in the running session, once start-up has made its choice; the file written above
    // still says 0.
    ActiveSession::Current().Save().MaxReachedLevelIndex = levelNumber - 1;
}

Json WaitForHome(Player& player) {
    player.WaitFor([](const Json& now) { return now["scene"] == "Menu" && !now["buttons"].Items().empty(); });
    player.Do("wait 4");                   // offers open three seconds in
    if (player.HasButton("DailyClaim")) {  // it has no close button until it is claimed
        player.TapButton("Background");
        player.Do("wait 1");
    }
    // Asks anew after each tap, since another panel may have come up with a "Close" of its own.
    while (player.HasButton("Close")) {
        player.TapButton("Close");
        player.Do("wait 1");
    }
    return player.WaitForButton("Play");
}

Json WaitForLevel(Player& player) {
    // The scene and its page can be there while something still covers them. `buttons` lists what
    // can be reached, so "Settings" among them shows that the level is uncovered.
    const Json state = player.WaitFor(
        [](const Json& now) { return now["scene"] == "Game" && ShowsPage(now, "UIGame") && CanReachSettings(now); });
    size_t longest = 0;
    for (const Json& body : state["board"]["arrows"].Items()) longest = std::max(longest, body.Items().size());
    // The longest arrow decides, as it is the last to be drawn: 20 cells make 0.2 + 0.05 * 20 =
    // 1.2 seconds.
    player.Do(fmt::format("wait {}", 0.2 + kIntroSecondsPerCell * static_cast<double>(longest)));
    return player.State();
}

Json TapIntoLevel(Player& player, std::string_view button) {
    player.TapButton(button);
    // The moment without buttons shows that the old screen is going. Without this wait, a tap on
    // "Next" could take the level just finished for the new one, as the scene is "Game" in both.
    player.WaitFor([](const Json& state) { return state["buttons"].Items().empty(); });
    return WaitForLevel(player);
}

std::vector<Vec2Int> FreeArrows(const Json& state) {
    return Heads(state, true);
}

std::vector<Vec2Int> BlockedArrows(const Json& state) {
    return Heads(state, false);
}

void TapArrow(Player& player, Vec2Int head) {
    player.Do(fmt::format("tap-cell {} {}", head.x, head.y));
    player.Do("wait 0.3");
}

void ClearArrows(Player& player, int count) {
    for (int cleared = 0; cleared < count; ++cleared) {
        const Json before = player.State();
        // Worked out again for every arrow, because each one that leaves can free others. `at`
        // throws when no arrow is free.
        TapArrow(player, FreeArrows(before).at(0));
        // Until the arrow is off the board, or else the next round could choose it again.
        player.WaitFor([&before](const Json& state) { return ArrowCount(state) < ArrowCount(before); }, 2);
    }
}

void TapWrongArrows(Player& player, int count) {
    // One list serves all the taps, since a blocked arrow goes back to its place and the board
    // stays the same. Going through it by index makes every tap hit another arrow.
    const std::vector<Vec2Int> blocked = BlockedArrows(player.State());
    for (int index = 0; index < count; ++index) {
        TapArrow(player, blocked.at(index));
        player.Do("wait 0.5");  // it is back in its place
    }
}

void SolveBoard(Player& player) {
    ClearArrows(player, ArrowCount(player.State()));
    WaitForPage(player, "UIComplete");
}

Json GoToNextLevel(Player& player) {
    player.Do("wait 2");
    while (player.HasButton("Close")) {
        player.TapButton("Close");
        player.Do("wait 2");
    }
    return TapIntoLevel(player, "Next");
}

bool ShowsPage(const Json& state, std::string_view page) {
    // A state can come without `pages`, and then shows none.
    return !state["pages"].IsNull() &&
           std::ranges::any_of(state["pages"].Items(), [page](const Json& name) { return name == page; });
}

Json WaitForPage(Player& player, std::string_view page, double limitSeconds) {
    return player.WaitFor([page](const Json& state) { return ShowsPage(state, page); }, limitSeconds);
}

}  // namespace test
