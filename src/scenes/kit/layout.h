// Canvases and placement. Units are those of the 1080 × 1920 reference canvas, with y up. A canvas is never smaller
// than that: a taller or wider window adds room, so anchor each thing to the edge it belongs to.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class ScrollView;
}

namespace Varnholt::kit {

inline constexpr Vec2 kReferenceSize{1080, 1920};
inline constexpr float kTouchSize = 120;  // controls are hit over at least this much, however small they look

// Where a thing goes in its parent. Its pivot is always its centre, so that it scales and turns in place.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 position;
    Vec2 size;
};

// The offset leads from the named point of the parent to the thing's centre: Top({0, -100}, size) is 100 below it.
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset, size};
}
inline Place Center(Vec2 offset, Vec2 size) {
    return At({0.5f, 0.5f}, offset, size);
}
inline Place Top(Vec2 offset, Vec2 size) {
    return At({0.5f, 1}, offset, size);
}
inline Place Bottom(Vec2 offset, Vec2 size) {
    return At({0.5f, 0}, offset, size);
}
inline Place Left(Vec2 offset, Vec2 size) {
    return At({0, 0.5f}, offset, size);
}
inline Place Right(Vec2 offset, Vec2 size) {
    return At({1, 0.5f}, offset, size);
}
inline Place TopLeft(Vec2 offset, Vec2 size) {
    return At({0, 1}, offset, size);
}
inline Place TopRight(Vec2 offset, Vec2 size) {
    return At({1, 1}, offset, size);
}
inline Place BottomLeft(Vec2 offset, Vec2 size) {
    return At({0, 0}, offset, size);
}
inline Place BottomRight(Vec2 offset, Vec2 size) {
    return At({1, 0}, offset, size);
}
inline Place Sized(Vec2 size) {
    return Center({}, size);
}  // centred, or wherever a row or column puts it

// Over the whole parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
    return {Vec2(0), Vec2(1), {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}
// Across the parent's whole width, along its top or bottom edge.
inline Place TopBand(float height) {
    return {{0, 1}, {1, 1}, {0, -height / 2}, {0, height}};
}
inline Place BottomBand(float height) {
    return {{0, 0}, {1, 0}, {0, height / 2}, {0, height}};
}

void Put(SceneObject& object, const Place& place);
SceneObject& Node(SceneObject& parent, std::string name, const Place& place = Fill());

// A root canvas that takes input.
SceneObject& RootCanvas(std::string name, int sortingOrder = 0, SceneObject* parent = nullptr);
// A nested canvas over the whole parent that takes input. With an order above 0 it is drawn in that order.
SceneObject& Layer(SceneObject& parent, std::string name, int sortingOrder = 0);

template <class T>
Ref<T> Page(SceneObject& canvas, std::string name, int sortingOrder = 0) {
    return Layer(canvas, std::move(name), sortingOrder).AddComponent<T>();
}

// These arrange their active children, centred, at the children's own sizes.
SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float spacing);
SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float spacing);
// A column that scrolls: add the rows to the view's content.
Ref<ScrollView> ScrollList(SceneObject& parent, std::string name, const Place& place, float spacing);

}  // namespace Varnholt::kit
