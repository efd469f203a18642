// A whole frame of the Game scene, draw list included, on one of the fullest shipped boards.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "discarding_gpu.h"
#include "engine/app/assets.h"
#include "support/player.h"

namespace {

using namespace engine;

std::string FullLevel() {
    const test::TestApp app;
    return Assets::Read("levels/level_299.json");
}

void StillGameFrame(benchmark::State& state) {
    const test::TempFolder levels;
    levels.Write("level.json", FullLevel());
    test::GameApp app({.levels = levels.Path()});
    Device().gpu = std::make_unique<DiscardingGpu>();
    app.Wait(10);

    const std::uint64_t before = AllocationCount();
    for (auto _ : state) app.Frame();
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(StillGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
