#include "engine/render/drawn_area.h"

#include <algorithm>
#include <iterator>

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// A box takes in the next triangle while that wastes little: while the joined box is at most this much larger than
// the two apart. A straight stretch grows without waste, and a turn soon passes this.
constexpr float kGrowth = 1.25f;

float Area(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

// The painted triangles, in their order, gathered into boxes.
void AddParts(const platform::DrawList& list, size_t firstIndex, std::vector<Rect>& parts) {
    std::optional<Rect> box;
    for (size_t index = firstIndex; index + 2 < list.indices.size(); index += 3) {
        std::optional<Rect> triangle;
        for (size_t corner = index; corner < index + 3; ++corner) {
            const platform::Vertex& vertex = list.vertices[list.indices[corner]];
            const Rect point{{vertex.x, vertex.y}, {0, 0}};
            triangle = triangle ? Union(*triangle, point) : point;
        }
        if (box) {
            const Rect joined = Union(*box, *triangle);
            if (Area(joined) <= kGrowth * (Area(*box) + Area(*triangle))) {
                box = joined;
                continue;
            }
            parts.push_back(*box);
        }
        box = triangle;
    }
    if (box) parts.push_back(*box);
}

bool EndsIn(const SceneObject& object, std::string_view path) {
    for (const SceneObject* at = &object;;) {
        const size_t slash = path.rfind('/');
        if (!at || at->Name() != (slash == path.npos ? path : path.substr(slash + 1))) return false;
        if (slash == path.npos) return true;
        path = path.substr(0, slash);
        at = at->Parent();
    }
}

void AddPartsOf(const SceneObject& object, std::string_view path, std::vector<Rect>& parts) {
    if (!object.ActiveInHierarchy()) return;
    if (EndsIn(object, path)) std::ranges::copy(DrawnParts(object), std::back_inserter(parts));
    for (const SceneObject* child : object.Children()) AddPartsOf(*child, path, parts);
}

}  // namespace

std::vector<Rect> DrawnParts(const SceneObject& object) {
    std::vector<Rect> parts;
    if (!object.ActiveInHierarchy() || !Stage::Exists()) return parts;
    Painter painter;
    for (const Camera* camera : Stage::Current().cameras) {
        const Vec3 forward = camera->Forward();
        const float eye = Dot(camera->Object().Position(), forward);
        for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
            // As a frame paints it: enabled, on a layer that the camera sees, and not behind it.
            if (!renderer->Enabled() || !(camera->CullingMask() >> renderer->Object().Layer() & 1) ||
                !(Dot(renderer->Object().LocalToWorld().origin, forward) - eye >= 0)) {
                continue;
            }
            painter.Begin(Screen::Width(), Screen::Height());  // as a frame does, so that a line's stroke stays cached
            camera->BeginView(painter);
            const size_t background = painter.List().indices.size();
            renderer->Paint(painter, painter.Transform());
            AddParts(painter.List(), background, parts);
        }
    }
    return parts;
}

std::optional<Rect> DrawnArea(const SceneObject& object) {
    std::optional<Rect> area;
    for (const Rect& part : DrawnParts(object)) area = area ? Union(*area, part) : part;
    return area;
}

std::vector<Rect> DrawnPartsOf(std::string_view path) {
    std::vector<Rect> parts;
    for (const SceneObject* root : Scenes::Roots()) AddPartsOf(*root, path, parts);
    return parts;
}

}  // namespace engine
