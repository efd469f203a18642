// The game in this process, with the things that must always hold checked at every look at its state.
#pragma once

#include <deque>
#include <set>

#include "support/player.h"

namespace test {

// What the log may hold. An exception is never allowed.
enum class Errors { Forbidden, Expected };

class WatchedGame final : public Player {
public:
    WatchedGame(TestOptions options, Errors errors);
    // After a failure, prints the last things that were done.
    ~WatchedGame() override;

    // Throws when `state` shows something that must not be.
    engine::Json Send(std::string_view command) override;
    // For what is done to `app` directly.
    void Note(std::string action);

    // After a power cut the game may come back a little behind.
    void Restart(double secondsAway, bool isPowerCut);
    // The error lines since this was last called.
    std::string TakeComplaints();

    GameApp app;

private:
    void WatchEvents();
    void CountOncePerScene(std::string event);
    void CheckLog(const engine::Json& lines);
    void CheckAmounts(const engine::Json& state);

    Errors errors;
    std::deque<std::string> lastActions;
    std::string complaints;
    int highestLevel = 0;
    std::set<std::string> eventsOfScene;
};

// The first levels of the game in a folder of their own, which is quicker to read at each launch than all of them.
const TempFolder& FirstLevels();

}  // namespace test
