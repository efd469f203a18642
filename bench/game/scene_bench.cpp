// How long a launch takes to its first drawn frame, and how long a change of scene holds the game: the frame that
// builds the new scene and the one that first draws it, whose pictures are rasterised then. A transition's animation
// around the load is not counted. Each iteration is a new launch on a new data folder.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "discarding_gpu.h"
#include "engine/scene/scenes.h"
#include "stopwatch.h"
#include "support/puzzle.h"

namespace {

using namespace engine;

double TimedFrame(test::GameApp& app) {
    const Clock::time_point start = Clock::now();
    app.Frame();
    return SecondsSince(start);
}

struct LoadWatch {
    int count = 0;
    std::string scene;
};

struct Load {
    double seconds = 0;      // of the frame that loads and the one after it
    double longestNext = 0;  // of a frame in the second after those
};

// Runs frames until that scene has loaded.
Load TimeLoad(test::GameApp& app, const LoadWatch& watch, std::string_view scene) {
    constexpr double kLimitSeconds = 20;
    const int before = watch.count;
    double seconds = 0;
    for (double waited = 0; watch.count == before || watch.scene != scene; waited += app.kFrameSeconds) {
        if (waited > kLimitSeconds) throw std::runtime_error(fmt::format("{} did not load", scene));
        seconds = TimedFrame(app);
    }
    Load load{.seconds = seconds + TimedFrame(app)};
    for (int frame = 0; frame < 60; ++frame) load.longestNext = std::max(load.longestNext, TimedFrame(app));
    return load;
}

// A game with a data folder that the arrangement prepares, and a watch on its loads.
struct Launched {
    Launched() {
        Device().gpu = std::make_unique<DiscardingGpu>();
        Scenes::OnLoaded.Add([this](const std::string& scene, LoadSceneMode) {
            ++watch.count;
            watch.scene = scene;
        });
    }

    LoadWatch watch;
    test::GameApp app;
};

void GoHomeFromALevel(test::GameApp& app) {
    app.TapButton("Settings");
    app.TapButton("Menu");
    if (app.HasButton("ConfirmQuit")) app.TapButton("ConfirmQuit");
}

enum class Change { NewPlayerToGame, ReturningPlayerToMenu, MenuToGame, GameToMenu, GameToNextLevel };

void SceneChange(benchmark::State& state, Change change) {
    double longestNext = 0;
    for (auto _ : state) {
        Launched game;
        test::GameApp& app = game.app;
        if (change != Change::NewPlayerToGame) test::SaveAtLevel(app.data, 10);
        Load load;
        switch (change) {
            case Change::NewPlayerToGame: load = TimeLoad(app, game.watch, "Game"); break;
            case Change::ReturningPlayerToMenu: load = TimeLoad(app, game.watch, "Menu"); break;
            case Change::MenuToGame:
                test::WaitForHome(app);
                app.TapButton("Play");
                load = TimeLoad(app, game.watch, "Game");
                break;
            case Change::GameToMenu:
                test::WaitForHome(app);
                test::TapIntoLevel(app, "Play");
                GoHomeFromALevel(app);
                load = TimeLoad(app, game.watch, "Menu");
                break;
            case Change::GameToNextLevel:
                test::WaitForHome(app);
                test::TapIntoLevel(app, "Play");
                test::SolveBoard(app);
                app.Wait(2);
                while (app.HasButton("Close")) app.TapButton("Close");
                app.TapButton("Next");
                load = TimeLoad(app, game.watch, "Game");
                break;
        }
        state.SetIterationTime(load.seconds);
        longestNext = std::max(longestNext, load.longestNext);
    }
    state.counters["longest frame after, ms"] = longestNext * 1e3;
}
// Ten new launches for each change.
const bool sceneChangesRegistered = [] {
    const std::pair<const char*, Change> changes[] = {{"new_player_init_to_game", Change::NewPlayerToGame},
                                                      {"returning_player_init_to_menu", Change::ReturningPlayerToMenu},
                                                      {"menu_to_game", Change::MenuToGame},
                                                      {"game_to_menu", Change::GameToMenu},
                                                      {"game_to_next_level", Change::GameToNextLevel}};
    for (const auto& [name, change] : changes) {
        benchmark::RegisterBenchmark((std::string("SceneChange/") + name).c_str(), SceneChange, change)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// From the application's construction to the end of the first frame that reaches the GPU, with the platform's own
// start (window, GL context) left out: the window script measures that with the real program.
void LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        test::GameApp app;
        auto gpu = std::make_unique<DiscardingGpu>();
        const DiscardingGpu& drawn = *gpu;
        Device().gpu = std::move(gpu);
        while (drawn.frames == 0) app.Frame();
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
