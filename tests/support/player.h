// Plays the whole game with the commands of tools/playtest/README.md:
// GameApp in this process, where a test can also look inside, and PlaytestProcess through the real program.
#pragma once

#include <iosfwd>

#include "playtest/driver.h"
#include "support/process.h"
#include "support/test_app.h"

namespace engine {
void PrintTo(const Json& json, std::ostream* out);
}

namespace test {

// A refused command or a wait that runs out throws, which ends the test; an error in `state` fails it.
class Player {
public:
    virtual ~Player() = default;

    // The answer as it is, refused or not.
    virtual engine::Json Send(std::string_view command) = 0;
    engine::Json Do(std::string_view command);
    engine::Json State();

    bool HasButton(std::string_view name);
    bool HasText(std::string_view part);

    // Runs simulated time until the state is as wanted, and returns that state.
    engine::Json WaitFor(const std::function<bool(const engine::Json&)>& isReached, double limitSeconds = 20);
    // Runs simulated time until an error with that text is logged, and returns every error logged meanwhile, which no
    // later `state` then fails on.
    std::string WaitForError(std::string_view text, double limitSeconds = 20);
    engine::Json WaitForScene(std::string_view name);
    engine::Json WaitForButton(std::string_view name);
    // Waits until the button can be reached and has come to rest, then taps it.
    void TapButton(std::string_view name);
};

// The Init scene loads in the first frame, and again after Restart.
class GameApp : public TestApp, public Player {
public:
    explicit GameApp(TestOptions options = {});

    engine::Json Send(std::string_view command) override { return playtest::Driver(*this).Run(command); }
};

class PlaytestProcess final : public Process, public Player {
public:
    // With seed 1 and the clock at 2026-03-05 12:00 UTC, unless the arguments say otherwise.
    explicit PlaytestProcess(const TempFolder& data, std::vector<std::string> arguments = {});

    engine::Json Send(std::string_view command) override;
};

}  // namespace test
