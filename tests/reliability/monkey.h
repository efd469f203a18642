// Does at random whatever a player and a device can do. The same dice give the same run.
#pragma once

#include "reliability/runs.h"
#include "reliability/watched_game.h"

namespace test {

class Monkey {
public:
    Monkey(WatchedGame& game, Dice& dice) : game(game), dice(dice) {}

    // Leaves the game in the foreground, at its usual size and with no finger on it.
    void Play(int actions);

    // Buttons whose names hold one of these are tapped more often than the rest.
    std::vector<std::string_view> favourites;

private:
    void Act();

    void TapButton();
    void TapButtonTwice();
    void TapTwoButtonsAtOnce();
    void TapFreeArrow();
    void TapAnyArrow();
    void ClearManyArrows();
    void TapManyWrongArrows();
    void TapAnywhere();
    void PressOrRelease();
    void Drag();
    void Pinch();
    void Scroll();
    void Type();
    void PressKey();
    void Wait();
    void Stall();
    void ChangeFocus();
    void Resize();
    void JumpClock();
    void Restart();

    engine::Vec2 AnyPoint();
    // Of a button in reach, or any point when there is none.
    engine::Vec2 ButtonPoint();
    void TapCell(engine::Vec2Int cell);
    void Post(platform::WindowEvent::Type type, engine::Vec2 point, int finger = 0);
    double AnyJump();

    WatchedGame& game;
    Dice& dice;
    engine::Json state;  // as last seen; a player's finger is often a moment behind the screen too
    bool isPressing = false;
};

}  // namespace test
