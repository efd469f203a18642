/*
 * Paints a frame: the cameras by depth, each with the renderers it sees, and then the screen
 * layers. The sort keys are rewritten just before each sort, and those of the renderers belong to
 * one camera's view until the next PaintView replaces them.
 */
#include "engine/render/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_layer.h"

namespace engine {
namespace {

Static<Stage> stage;

template <class Item>
void Sort(DrawOrder<Item>& order) {
    auto* first = order.entries.data();
    auto* last = first + order.entries.size();
    // The sort needn't be stable, since the arrival number settles ties.
    if (!std::is_sorted(first, last)) std::sort(first, last);
}

}  // namespace

Stage& Stage::Current() {
    return *stage;
}

bool Stage::Exists() {
    return stage.Exists();
}

void Stage::Paint(Painter& painter) {
    camerasByDepth.entries.clear();
    for (Camera* camera : cameras) {
        camerasByDepth.Add(camera);
        // The distance stays zero, so cameras of equal depth keep their order in `cameras`.
        camerasByDepth.entries.back().order = camera->Depth();
    }
    Sort(camerasByDepth);
    for (const auto& entry : camerasByDepth.entries) PaintView(*entry.item, painter);
    PaintLayers(painter);
}

void Stage::PaintView(const Camera& camera, Painter& painter) {
    const Vec3 forward = camera.Forward();
    const float eye = Dot(camera.Object().Position(), forward);
    for (auto& entry : renderers.entries) {
        const float distance = Dot(entry.item->Object().LocalToWorld().origin, forward) - eye;
        entry.order = entry.item->SortingOrder();
        // A NaN would break the ordering that std::sort relies on. As -1 it counts as behind the
        // eye and isn't painted.
        entry.distance = std::isnan(distance) ? -1 : distance;
    }
    Sort(renderers);

    camera.BeginView(painter);
    // Copied, because each renderer sets a transform of its own on the painter.
    const Affine worldToScreen = painter.Transform();
    for (const auto& entry : renderers.entries) {
        const bool isOnSeenLayer = camera.CullingMask() >> entry.item->Object().Layer() & 1;
        if (isOnSeenLayer && entry.distance >= 0) Guarded([&] { entry.item->Paint(painter, worldToScreen); });
    }
    painter.ResetState();
}

void Stage::PaintLayers(Painter& painter) {
    for (auto& entry : layers.entries) entry.order = entry.item->LayerOrder();
    Sort(layers);
    for (const auto& entry : layers.entries) {
        Guarded([&] { entry.item->PaintLayer(painter); });
        // Runs even after a layer that threw halfway, so its clips and masks don't reach the next
        // one.
        painter.ResetState();
    }
}

}  // namespace engine
