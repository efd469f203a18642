/*
 * Flattens the active objects under each enabled root canvas into one array in tree order, and
 * answers painting, hit testing and visibility from it. Refresh rebuilds the arrays once the
 * scene's tree version has moved: Add fills nodes and layers depth first, then SortLayers derives
 * the drawing order. Painting enters through the bands, one for each sorting order, while Hit
 * walks the drawing order backwards, so that what is drawn last is hit first. Only the structure
 * is cached; transforms, tints and rectangles are read from the objects at each call. Nodes hold
 * raw pointers, so they must not be kept across a change of the tree.
 */
#include "engine/ui/canvas_tree.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include <glm/common.hpp>

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

using Node = CanvasTree::Node;

// The order of the one band that all world canvases share, whatever their own sorting order.
constexpr int kWorldBand = std::numeric_limits<int>::min();

Static<CanvasTree> tree;

// A world canvas is taken to be flat on the screen, which is exact for an orthographic camera.
Affine ToScreen(const Node& node) {
    const Affine& world = node.object->LocalToWorld();
    if (!node.isInWorld) return world;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Affine::From({}, {}, Vec3(0));
    const auto project = [&](Vec3 local) { return Vec3(Vec2(camera->WorldToScreenPoint(world.Point(local))), 0); };
    const Vec3 origin = project({0, 0, 0});
    // The projected unit steps minus the projected origin are the axes: if the origin lands on
    // (100, 50) and (1, 0, 0) on (102, 50), the x axis is (2, 0).
    return {project({1, 0, 0}) - origin, project({0, 1, 0}) - origin, {0, 0, 1}, origin};
}

// The upright box around the transformed rectangle. Turned by 90 degrees, 100 by 50 becomes 50 by
// 100, since the absolute parts of both axes are added.
Rect ScreenBox(const Node& node, const Rect& local) {
    const Affine toScreen = ToScreen(node);
    const Vec2 extent = glm::abs(Vec2(toScreen.x) * local.size.x) + glm::abs(Vec2(toScreen.y) * local.size.y);
    return {Vec2(toScreen.Point(Vec3(local.Center(), 0))) - extent * 0.5f, extent};
}

// Solved in the screen's plane, so that depth doesn't matter and a rectangle seen edge-on holds nothing.
bool Holds(const Node& node, const Rect& local, Vec2 screenPoint) {
    const Affine m = ToScreen(node);
    // The determinant of the two axes, by which Cramer's rule takes the point back to local space.
    // With axes (2, 0) and (0, 2) and origin (10, 10), the point (30, 20) gives (10, 5).
    const float area = m.x.x * m.y.y - m.y.x * m.x.y;
    if (area == 0) return false;
    const float x = screenPoint.x - m.origin.x;
    const float y = screenPoint.y - m.origin.y;
    return local.Contains({(x * m.y.y - y * m.y.x) / area, (y * m.x.x - x * m.x.y) / area});
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // The outer max turns the negative size of two disjoint rectangles into zero size.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Color OwnTint(const Node& node) {
    Color tint = node.control ? node.control->Tint() : Color::White;
    if (node.group) tint.a *= node.group->Alpha();
    return tint;
}

bool IsInverted(const Node& node) {
    return node.graphic && node.graphic->Comparison() == StencilComparison::NotEqual;
}

// Keeps the first enabled component of the slot's type.
template <class T>
bool Take(T*& slot, Component& component) {
    // A full slot refuses the component, so Add goes on to offer it to the next slot.
    if (slot) return false;
    slot = dynamic_cast<T*>(&component);
    return slot != nullptr;
}

}  // namespace

CanvasTree::CanvasTree() {
    // A map builds each band in place and never moves it, so the ScreenLayer base keeps its
    // address.
    for (const int order : {kWorldBand, 0}) bands.try_emplace(order, order);
    Screen::OnResized.Add([] { tree->FitCanvases(); });
}

void CanvasTree::Register(Canvas& canvas) {
    tree->canvases.push_back(canvas);
}

// PaintOrder is called by bands only, so a layer is painted only if its order has one. Repeating
// an order keeps the existing band.
void CanvasTree::ReserveOrder(int order) {
    tree->bands.try_emplace(order, order);
}

const CanvasTree& CanvasTree::Current() {
    tree->Refresh();
    return *tree;
}

void CanvasTree::FitCanvases() {
    // Null references have to go first, because this loop and the one in Refresh dereference each
    // entry.
    std::erase(canvases, nullptr);
    for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
}

void CanvasTree::Refresh() {
    if (builtFor == SceneObject::TreeVersion()) return;
    // Stored before the rebuild, so that a change to the tree made during it causes another
    // rebuild at the next call.
    builtFor = SceneObject::TreeVersion();
    FitCanvases();
    nodes.clear();
    layers.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        // Nested canvases are left out, since Add reaches them through their root.
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) Add(canvas->Object(), kNone);
    }
    SortLayers();
}

void CanvasTree::Add(SceneObject& object, int parent) {
    Node node{.object = &object, .parent = parent};
    const Canvas* canvas = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    const RectMask* rectMask = nullptr;
    for (Component* component : object.Components()) {
        // The canvas is taken even when disabled, so that the check after the loop can drop its
        // whole subtree; other components count only while enabled.
        if (Take(canvas, *component) || !component->Enabled()) continue;
        if (Take(node.graphic, *component) || Take(node.control, *component) || Take(node.group, *component)) continue;
        if (!Take(node.mask, *component) && !Take(rectMask, *component)) Take(raycaster, *component);
    }
    if (canvas && !canvas->Enabled()) return;

    const int index = static_cast<int>(nodes.size());
    const bool startsLayer = parent == kNone || (canvas && canvas->OverrideSorting());
    // A mask cuts to the shape of its graphic, so without one it is ignored.
    if (!node.graphic) node.mask = nullptr;
    node.hasRectMask = rectMask != nullptr;
    node.layer = startsLayer ? index : nodes[parent].layer;
    node.takesPointers = canvas ? raycaster != nullptr : nodes[parent].takesPointers;
    // Without a parent the object is one that Refresh passed for its canvas, so the pointer is
    // set.
    node.isInWorld = parent == kNone ? canvas->Mode() == RenderMode::WorldSpace : nodes[parent].isInWorld;
    nodes.push_back(node);
    if (startsLayer) layers.push_back({index, canvas->SortingOrder(), node.isInWorld});

    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) Add(*child, index);
    }
    // Written by index, since adding children may have reallocated the array. If node 0 has
    // children 1 and 3, and 1 has child 2, the ends are 4, 3, 3, 4.
    nodes[index].end = static_cast<int>(nodes.size());
}

void CanvasTree::SortLayers() {
    // False sorts before true, so world layers come first. The node index breaks ties in tree
    // order, which std::sort alone wouldn't keep.
    const auto rank = [](Layer layer) { return std::tuple(!layer.isInWorld, layer.order, layer.node); };
    std::sort(layers.begin(), layers.end(), [&](Layer a, Layer b) { return rank(a) < rank(b); });
    drawOrder.clear();
    for (const Layer layer : layers) {
        for (int index = layer.node; index < nodes[layer.node].end; ++index) {
            // Nodes of a nested layer lie within this range too, but are added in that layer's own
            // turn.
            if (nodes[index].layer == layer.node) drawOrder.push_back(index);
        }
    }
}

void CanvasTree::PaintOrder(Painter& painter, int order) const {
    for (const Layer layer : layers) {
        if ((layer.isInWorld ? kWorldBand : layer.order) != order) continue;
        // Painting starts at the layer's own node, so the tint from outside the layer is gathered
        // first.
        const Node* above = Parent(nodes[layer.node]);
        Paint(painter, layer.node, above ? TintOf(*above) : Color::White);
    }
}

void CanvasTree::Paint(Painter& painter, int index, Color tint) const {
    const Node& node = nodes[index];
    if (node.group || node.control) tint = tint * OwnTint(node);
    // Tints multiply downwards, so nothing below a clear node could show either.
    if (tint.a <= 0) return;

    // Set even if the mask hides its graphic, because the mask shape is painted with it too.
    if (node.graphic) painter.SetTransform(ToScreen(node));
    if (node.graphic && (!node.mask || node.mask->ShowMaskGraphic())) {
        painter.SetMaskInverted(IsInverted(node));
        node.graphic->Paint(painter, tint);
        painter.SetMaskInverted(false);
    }
    // The shape is painted apart from the graphic, so that fading the graphic leaves the cut as it is.
    if (node.mask) {
        painter.BeginMask(false);
        node.graphic->PaintMaskShape(painter);
        painter.EndMask();
    }
    if (node.hasRectMask) painter.PushClip(ScreenBox(node, node.object->LocalRect()));
    // Jumping to a child's end skips its descendants, which the recursive call paints.
    for (int child = index + 1; child < node.end; child = nodes[child].end) {
        if (nodes[child].layer == node.layer) Paint(painter, child, tint);
    }
    if (node.hasRectMask) painter.PopClip();
    if (node.mask) painter.PopMask();
}

const Node* CanvasTree::Hit(Vec2 screenPoint) const {
    for (auto index = drawOrder.rbegin(); index != drawOrder.rend(); ++index) {
        const Node& node = nodes[*index];
        if (!node.takesPointers || !node.graphic || !node.graphic->RaycastTarget()) continue;
        const Rect target = node.graphic->RaycastPadding().Shrink(node.object->LocalRect());
        // The result points into the node array and lasts only until the next rebuild.
        if (Holds(node, target, screenPoint) && !IsBlocked(node, screenPoint)) return &node;
    }
    return nullptr;
}

bool CanvasTree::IsBlocked(const Node& target, Vec2 screenPoint) const {
    bool wantsOutside = IsInverted(target);
    for (const Node* node = &target; node; node = Parent(*node)) {
        if (node->group && !node->group->BlocksRaycasts()) return true;
        // Masks and clips stop at the layer's edge, but the walk goes on to the root, because
        // groups block across layers.
        if (node == &target || node->layer != target.layer) continue;
        const Rect rect = node->object->LocalRect();
        if (node->hasRectMask && !ScreenBox(*node, rect).Contains(screenPoint)) return true;
        // Blocked when outside a mask or, for an inverted target, inside the nearest one. The
        // exchange clears the flag, so masks further up cut normally.
        if (node->mask && Holds(*node, rect, screenPoint) == std::exchange(wantsOutside, false)) return true;
    }
    return false;
}

Color CanvasTree::TintOf(const Node& node) const {
    Color tint = Color::White;
    for (const Node* above = &node; above; above = Parent(*above)) tint = tint * OwnTint(*above);
    return tint;
}

Rect CanvasTree::VisiblePart(const Node& node, const Rect& local) const {
    Rect part = Intersection(ScreenBox(node, local), {{0, 0}, Screen::Size()});
    bool wantsOutside = IsInverted(node);
    for (const Node* above = Parent(node); above && above->layer == node.layer; above = Parent(*above)) {
        // The nearest mask doesn't cut an inverted graphic, as the area outside it is no
        // rectangle. A rectangular mask on the same object still does.
        const bool cuts = above->mask && !std::exchange(wantsOutside, false);
        if (cuts || above->hasRectMask) part = Intersection(part, ScreenBox(*above, above->object->LocalRect()));
    }
    return part;
}

Rect CanvasTree::ScreenRect(const Node& node) const {
    return ScreenBox(node, node.object->LocalRect());
}

}  // namespace engine
