// What a running position tween costs in each frame. The whole frame is timed, and divided by the number of tweens.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/tween.h"

namespace Varnholt {
namespace {

void PositionTweens(benchmark::State& state) {
    constexpr float kOutlastsTheRun = 1e5f;
    const int count = static_cast<int>(state.range(0));

    World world;
    SceneObject::Create("Tweens").AddComponent<Tween>()->Init(count, 0, 0);
    SceneObject& board = SceneObject::Create("Board");
    for (int i = 0; i < count; ++i) {
        TransformTweenCases::DOMove(board.AddChild("Piece"), Vec3(1e5f, i, 0), kOutlastsTheRun)
            ->SetEasing(Ease::Type::QuadOut);
    }

    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["per_tween"] = {static_cast<double>(count),
                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(PositionTweens)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace Varnholt
