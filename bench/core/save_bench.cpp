// How long a save holds the main thread, and what the writer and the next start pay.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/save/save_controller.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

// Larger than most of the game's own.
struct TypicalSave : ISaveObject {
    int count = 5;
    int limit = 5;
    bool isLocked = false;
    std::int64_t refillTime = 638'000'000'000'000'000;
    float volume = 0.8f;
    std::vector<std::string> cleared{"1_2", "3_4", "5_6", "7_8"};

    void Flush() override { ++count; }  // so that every text is new at every save
};
BOOST_DESCRIBE_STRUCT(TypicalSave, (), (count, limit, isLocked, refillTime, volume, cleared))

void StartWithObjects(std::int64_t count) {
    SaveController::Init(0);
    for (int hash = 0; hash < count; ++hash) SaveController::GetSaveObject<TypicalSave>(hash);
}

// Each save starts with the writer asleep, as in play.
void SaveOnMainThread(benchmark::State& state) {
    test::TestApp app;
    StartWithObjects(state.range());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SaveController::Save(true);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        SaveController::WaitForWrites();
    }
}
BENCHMARK(SaveOnMainThread)->Arg(50)->Arg(500)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void EncodeAndDecodeSave(benchmark::State& state) {
    test::TestApp app;
    StartWithObjects(state.range());
    SaveController::Save(true, false);
    const SaveSnapshot snapshot = SaveController::GetGlobalSave().Snapshot();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSnapshot::Decode(snapshot.Encode()));
}
BENCHMARK(EncodeAndDecodeSave)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Varnholt
