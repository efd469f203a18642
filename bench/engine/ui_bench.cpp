// The cost of a frame, with its draw list, on a busy page: a scrolling list of 30 rows under the mouse.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "support/test_app.h"

namespace {

using namespace engine;

SceneObject& Part(SceneObject& parent, Vec2 size) {
    SceneObject& part = parent.AddChild("Part");
    part.SetSizeDelta(size);
    return part;
}

void BuildPage() {
    SceneObject& page = SceneObject::Create("Page");
    page.AddComponent<Canvas>();
    page.AddComponent<GraphicRaycaster>();
    page.AddComponent<RectMask>();
    // Starts with no height: the fitter below sets it from the preferred size of the rows.
    SceneObject& list = Part(page, {500, 0});
    page.AddComponent<ScrollView>()->content = list;
    list.AddComponent<VerticalLayoutGroup>();
    list.AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 30; ++i) {
        SceneObject& row = Part(list, {500, 60});
        row.AddComponent<Image>()->SetCornerRadius(12);
        row.AddComponent<Button>();
        row.AddComponent<HorizontalLayoutGroup>();
        Part(row, {50, 50}).AddComponent<Image>();
        Part(row, {300, 50}).AddComponent<Label>()->SetText("1,200 coins");
    }
}

// Switching any object on or off makes the canvases list their contents again.
void PageFrame(benchmark::State& state, bool changesTree) {
    test::TestApp app;
    BuildPage();
    // A root object of its own, not a child of the page, so switching it leaves the rows and their
    // layout as they are and the extra cost is that of listing the contents again.
    SceneObject& blinker = SceneObject::Create("Blinker");
    blinker.AddComponent<Image>();
    app.MoveTo({270, 480});
    app.Step(2);
    // One list is built before the loop, so that what only the first build has to allocate stays
    // out of the count.
    Graphics::BuildDrawList();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        // Flips the state in each iteration, so no frame repeats the one before. It comes after
        // the first reading, so its own allocations count as well.
        if (changesTree) blinker.SetActive(!blinker.ActiveSelf());
        app.Frame();
        Graphics::BuildDrawList();
        // Only the difference across the frame is added, which keeps out what the benchmark
        // library allocates between iterations.
        allocations += AllocationCount() - before;
    }
    // The total is divided by the number of iterations: 3,000 allocations in 1,000 frames are
    // reported as 3.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(PageFrame, still, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PageFrame, changing, true)->Unit(benchmark::kMicrosecond);

}  // namespace
