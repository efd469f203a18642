// A whole frame of the Game scene, draw list included, on the largest shipped boards: the widest (264), the one with
// the most cells taken (270), and those with the most arrows (294, 299), each played at its own place in the game.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "discarding_gpu.h"
#include "process_usage.h"
#include "support/puzzle.h"

namespace {

using namespace engine;

void StillGameFrame(benchmark::State& state) {
    test::GameApp app;
    auto gpu = std::make_unique<DiscardingGpu>();
    const DiscardingGpu& drawn = *gpu;
    Device().gpu = std::move(gpu);
    test::StartAtLevel(app, static_cast<int>(state.range()));
    app.Wait(10);

    state.counters["arrows"] = static_cast<double>(app.State()["board"]["arrows"].Size());
    const std::size_t framesBefore = drawn.frames;
    const std::uint64_t bytesBefore = BytesWritten();
    const auto start = std::filesystem::file_time_type::clock::now();
    std::uint64_t allocations = 0;  // in the frames alone: the benchmark's own loop allocates as it ends
    int allocatingFrames = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        app.Frame();
        const std::uint64_t made = AllocationCount() - before;
        allocations += made;
        allocatingFrames += made > 0 ? 1 : 0;
    }
    state.counters["allocating frames"] = allocatingFrames;
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["bytes written"] = static_cast<double>(BytesWritten() - bytesBefore);
    state.counters["files written"] = FilesChangedSince(app.data.Path(), start);
    state.counters["frames drawn"] = static_cast<double>(drawn.frames - framesBefore);
    state.counters["draw calls"] = static_cast<double>(drawn.drawCalls);
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
}
BENCHMARK(StillGameFrame)->Arg(264)->Arg(270)->Arg(294)->Arg(299)->Unit(benchmark::kMicrosecond);

}  // namespace
