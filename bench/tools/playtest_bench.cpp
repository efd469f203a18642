// playtest, the real program: how many simulated seconds it runs in a second, and its memory while a bot wins every
// shipped level by taps.
#include <benchmark/benchmark.h>

#include <charconv>

#include "process_usage.h"
#include "stopwatch.h"
#include "support/puzzle.h"

namespace {

using engine::Json;

constexpr int kShippedLevels = 300;

// Adds up the simulated time of the commands that it passes on: waits, and the two frames of a tap.
class TimedPlayer final : public test::Player {
public:
    explicit TimedPlayer(test::PlaytestProcess& game) : game(game) {}

    Json Send(std::string_view command) override {
        if (command.starts_with("wait ")) {
            double seconds = 0;
            std::from_chars(command.data() + 5, command.data() + command.size(), seconds);
            simulatedSeconds += seconds;
        } else if (command.starts_with("tap")) {
            simulatedSeconds += 2 * playtest::Simulation::kFrameSeconds;
        }
        return game.Send(command);
    }

    double simulatedSeconds = 0;

private:
    test::PlaytestProcess& game;
};

// Simulated time alone, with nothing asked in between: a minute at a time, on the home screen or on a level.
void PlaytestWait(benchmark::State& state, bool onLevel) {
    const test::TempFolder data;
    test::SaveAtLevel(data, 10);
    test::PlaytestProcess game(data);
    test::WaitForHome(game);
    if (onLevel) test::TapIntoLevel(game, "Play");
    constexpr double kSimulated = 60;
    double wall = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.Do(fmt::format("wait {}", kSimulated));
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        wall += seconds;
    }
    state.counters["x real time"] = kSimulated * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK_CAPTURE(PlaytestWait, home, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaytestWait, level, true)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A new player's run through every shipped level. Memory is read from the kernel once each of levels 1, 100, 200 and
// 300 is won; the speed counts the bot's state queries and its solving as well.
void PlaytestAllLevels(benchmark::State& state) {
    constexpr double kMegabyte = 1024;
    for (auto _ : state) {
        const test::TempFolder data;
        test::SaveAtLevel(data, 1);
        test::PlaytestProcess game(data);
        TimedPlayer player(game);
        const Clock::time_point start = Clock::now();
        test::WaitForLevel(player);
        for (int level = 1; level <= kShippedLevels; ++level) {
            if (player.State()["level"] != level) throw std::runtime_error(fmt::format("not on level {}", level));
            test::SolveBoard(player);
            if (level == 1 || level % 100 == 0) {
                state.counters[fmt::format("RSS MB after level {:03}", level)] =
                    static_cast<double>(StatusKilobytes(game.Id(), "VmRSS")) / kMegabyte;
            }
            if (level < kShippedLevels) test::GoToNextLevel(player);
        }
        const double wall = SecondsSince(start);
        state.counters["peak RSS MB"] = static_cast<double>(StatusKilobytes(game.Id(), "VmHWM")) / kMegabyte;
        state.counters["simulated s"] = player.simulatedSeconds;
        state.counters["x real time"] = player.simulatedSeconds / wall;
        if (game.Finish() != 0) throw std::runtime_error("playtest failed:\n" + game.StandardError());
    }
}
BENCHMARK(PlaytestAllLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
