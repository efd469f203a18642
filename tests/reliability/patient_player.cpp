/*
 * Plays by reading the JSON snapshot that State() returns. Both entry points loop over looking at
 * the state, choosing a command from it and waiting, and they throw once their steps are used up.
 * To win a level the loop taps free arrows while the board is clear, and otherwise taps the most
 * wanted button in reach. Only a few counters live from one look to the next, so each turn starts
 * from what the game shows now.
 */
#include "reliability/patient_player.h"

#include <algorithm>

#include "support/puzzle.h"

namespace test {
namespace {

using engine::Json;

constexpr int kMostSteps = 400;  // other than clearing an arrow
constexpr double kLongestWait = 1e10;

// Most wanted first.
constexpr std::string_view kWaysOn[] = {"Claim", "DailyClaim", "ConfirmReplay", "Retry",
                                        "Close", "Next",       "Play",          "Home"};

bool CanReach(const Json& state, std::string_view button) {
    return std::ranges::any_of(state["buttons"].Items(), [button](const Json& each) { return each["name"] == button; });
}

// The page list must be exactly UIGame, so a second page on top counts as off the board and gets
// closed first.
bool IsOnTheBoard(const Json& state) {
    return state["scene"] == "Game" && state["pages"] == Json::Array({"UIGame"}) && state["panel"].IsNull() &&
           CanReach(state, "Settings");
}

std::size_t ArrowsLeft(const Json& state) {
    return state["board"]["arrows"].Size();
}

// True only when the arrow count fell. A refused tap moves on to the next head, but an accepted
// tap that removes nothing ends the attempt, and the caller then waits and spends a step.
bool ClearAnArrow(Player& player, const Json& state) {
    for (const engine::Vec2Int& head : FreeArrows(state)) {
        if (player.Send(fmt::format("tap-cell {} {}", head.x, head.y))["ok"] != true) continue;
        player.Do("wait 0.1");
        return ArrowsLeft(player.State()) < ArrowsLeft(state);
    }
    player.Do("scroll 270 480 -10");  // every free arrow is out of view
    return false;
}

[[noreturn]] void GiveUp(Player& player) {
    throw std::runtime_error("The player is stuck; the state is " + player.State().ToString());
}

void TakeAWayOn(Player& player, const Json& state) {
    const auto way = std::ranges::find_if(kWaysOn, [&](std::string_view name) { return CanReach(state, name); });
    if (way != std::end(kWaysOn)) player.Do(fmt::format("tap-button {}", *way));
}

}  // namespace

void FindALevelAndWinIt(Player& player) {
    bool hasPlayed = false;
    // Each visit without lives skips four times further: 1200, 4800, 19200 and so on, up to
    // kLongestWait.
    double waitForALife = 1200;  // seconds; it takes longer when the clock has been turned back
    for (int step = 0; step < kMostSteps;) {
        const Json state = player.State();
        // A completion page left from before this call does not count, because an arrow must have
        // been cleared here first.
        if (hasPlayed && ShowsPage(state, "UIComplete")) return;
        if (!IsOnTheBoard(state)) {
            if (state["lives"] == 0) {
                player.Do(fmt::format("skip-clock {}", waitForALife));
                waitForALife = std::min(4 * waitForALife, kLongestWait);
            }
            TakeAWayOn(player, state);
        } else if (ArrowsLeft(state) > 0 && ClearAnArrow(player, state)) {
            hasPlayed = true;
            continue;
        }
        player.Do("wait 0.5");
        ++step;
    }
    GiveUp(player);
}

void GoHome(Player& player) {
    constexpr int kRestingSteps = 8;  // offers and rewards come up by themselves
    for (int step = 0, rested = 0; rested < kRestingSteps; ++step) {
        if (step == kMostSteps) GiveUp(player);
        const Json state = player.State();
        // The looks must follow one another: a popup that hides Play at the seventh sets the count
        // back to 0.
        rested = CanReach(state, "Play") ? rested + 1 : 0;
        if (rested == 0) TakeAWayOn(player, state);
        player.Do("wait 0.5");
    }
}

}  // namespace test
