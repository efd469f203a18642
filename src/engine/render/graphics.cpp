#include "engine/render/graphics.h"

#include <cstring>
#include <utility>

#include "engine/base/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/damage.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using platform::DrawList;

constexpr int kMaxDetailHalvings = 4;

struct State {
    Painter painter;
    Atlas atlas;
    DrawList shown;
    Damage damage;
};
Static<State> state;

DrawList& PaintStage(Atlas* atlas) {
    state->painter.Begin(Screen::Width(), Screen::Height(), atlas);
    Stage::Current().Paint(state->painter);
    return state->painter.List();
}

// A full atlas starts again with only what this frame shows; if even that is too much, with coarser sprites.
DrawList& PaintWithPictures() {
    Atlas& atlas = state->atlas;
    DrawList& list = PaintStage(&atlas);
    if (atlas.IsFull()) atlas.RestoreDetail();
    for (int attempt = 0; atlas.IsFull() && attempt <= kMaxDetailHalvings; ++attempt) {
        if (attempt > 0) atlas.HalveDetail();
        atlas.Clear();
        PaintStage(&atlas);
    }
    atlas.TakeUploads(list.uploads);
    return list;
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool LooksTheSame(const DrawList& next, const DrawList& shown) {
    return next.uploads.empty() && next.width == shown.width && next.height == shown.height &&
           next.calls == shown.calls && SameBytes(next.vertices, shown.vertices) &&
           SameBytes(next.indices, shown.indices);
}

}  // namespace

const DrawList& Graphics::BuildDrawList() {
    return PaintStage(nullptr);
}

bool Graphics::Draw(platform::Gpu& gpu) {
    DrawList& list = PaintWithPictures();
    DrawList& shown = state->shown;
    if (LooksTheSame(list, shown)) return false;
    // New pictures may take the place of others in the atlas, under triangles that have not changed.
    const bool isComparable = list.uploads.empty() && list.width == shown.width && list.height == shown.height;
    const bool changes = state->damage.Measure(list, isComparable ? &shown : nullptr, list.repaint);
    try {
        if (changes) gpu.Draw(list);
    } catch (...) {
        Invalidate();  // what the GPU holds is not known now
        throw;
    }
    list.uploads.clear();
    shown = list;
    return changes;
}

void Graphics::Invalidate() {
    state->shown.width = 0;
}

platform::Picture Graphics::Capture(platform::Gpu& gpu) {
    Invalidate();
    Draw(gpu);
    Invalidate();  // the run's own GPU did not see that frame
    return gpu.ReadPixels();
}

}  // namespace engine
