// The cost of a frame's draw list on a crowded board: 60 arrows, 280 dots and a few lines of text.
#include <benchmark/benchmark.h>

#include <cmath>

#include "discarding_gpu.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "support/test_app.h"

namespace {

using namespace engine;

template <class T>
Ref<T> Place(int column, int row) {
    SceneObject& object = SceneObject::Create("Piece");
    // Moves the board's middle to the origin: column 7, row 10 lands on (0, 0), where the camera
    // goes too, and column 0, row 0 on (-7, -10).
    object.SetPosition({column - 7, row - 10, 0});
    return object.AddComponent<T>();
}

Ref<Camera> BuildBoard() {
    const Sprite disc = Sprite::FromSvg("disc", "<svg viewBox='0 0 20 20'><circle cx='10' cy='10' r='9'/></svg>");
    std::vector<Vec3> threeCorners;
    // Points 0.13 radians apart on a circle of radius 1. The last is at 35 * 0.13 = 4.55 radians,
    // about 261 degrees, so the arc stays open.
    for (int i = 0; i < 36; ++i) threeCorners.emplace_back(std::cos(i * 0.13f), std::sin(i * 0.13f), 0);

    for (int i = 0; i < 280; ++i) Place<SpriteRenderer>(i % 14, i / 14)->SetSprite(disc);
    for (int i = 0; i < 60; ++i) {
        // Every second column and row: i = 59 gives column 59 % 6 * 2 = 10 and row 59 / 6 * 2 =
        // 18.
        Place<LineRenderer>(i % 6 * 2, i / 6 * 2)->SetPositions(threeCorners);
        Place<SpriteRenderer>(i % 6 * 2, i / 6 * 2)->SetSprite(disc);
    }
    for (int i = 0; i < 10; ++i) Place<TextMesh>(7, i)->SetText("LEVEL 24");

    const auto camera = Place<Camera>(7, 10);
    camera->SetOrthographicSize(14);
    return camera;
}

// With a moving camera every line is stroked again in every frame.
void BoardFrame(benchmark::State& state, float zoomPerFrame) {
    test::TestApp app;
    const auto camera = BuildBoard();
    Device().gpu = std::make_unique<DiscardingGpu>();
    app.Step(2);
    for (auto _ : state) {
        // Near 14, neighbouring floats are about 1e-6 apart, so a step of 1e-5 still changes the
        // size in every frame, yet 10,000 frames add only about 0.1 and the view stays practically
        // the same.
        camera->SetOrthographicSize(camera->OrthographicSize() + zoomPerFrame);
        app.Frame();
    }
    state.counters["draw calls"] = static_cast<double>(Graphics::BuildDrawList().calls.size());
}
BENCHMARK_CAPTURE(BoardFrame, still, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardFrame, zooming, 1e-5f)->Unit(benchmark::kMicrosecond);

}  // namespace
