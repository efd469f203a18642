// What the level database adds to start-up.
#include <benchmark/benchmark.h>

#include "game/level/level_file.h"

namespace {

void ReadAllLevels(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Varnholt::ReadGameLevels());
}
BENCHMARK(ReadAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
