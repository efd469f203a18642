// Everything that the enabled canvases show, flattened for drawing and hit testing. It is rebuilt only after the
// scene tree has changed, so a still frame just walks an array.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/screen_layer.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class SceneObject;
class Selectable;

class CanvasTree {
public:
    static constexpr int kNone = -1;

    // An active object with its enabled UI components. Its descendants follow it, up to `end`.
    struct Node {
        SceneObject* object = nullptr;
        Graphic* graphic = nullptr;
        const CanvasGroup* group = nullptr;
        Selectable* control = nullptr;
        const Mask* mask = nullptr;
        bool hasRectMask = false;
        bool takesPointers = false;  // its canvas has an enabled raycaster
        bool isInWorld = false;
        int parent = kNone;
        int end = 0;
        int layer = 0;  // the node of the canvas that it is sorted with; masks don't reach beyond it
    };

    CanvasTree();

    static void Register(Canvas& canvas);
    // A canvas is about to use this sorting order.
    static void ReserveOrder(int order);
    // Good until the scene tree changes.
    static const CanvasTree& Current();

    // In tree order, and in drawing order.
    std::span<const Node> Nodes() const { return nodes; }
    std::span<const int> DrawOrder() const { return drawOrder; }

    // The topmost raycast target at a screen point.
    const Node* Hit(Vec2 screenPoint) const;
    // What the groups and controls on and above a node multiply its colours by.
    Color TintOf(const Node& node) const;
    // The part of a rectangle in the node's space that the screen and the masks leave; without area when none.
    Rect VisiblePart(const Node& node, const Rect& local) const;
    // The node's own rectangle on the screen, whole, whatever covers or clips it.
    Rect ScreenRect(const Node& node) const;

private:
    struct Layer {
        int node = 0;
        int order = 0;
        bool isInWorld = false;
    };

    // The layers of one sorting order. Each order is painted apart, so that particles can lie between two.
    class Band final : ScreenLayer {
    public:
        explicit Band(int order) : order(order) { ShowLayer(); }

    private:
        int LayerOrder() const override { return order; }
        void PaintLayer(Painter& painter) override { Current().PaintOrder(painter, order); }

        int order;
    };

    void Refresh();
    void FitCanvases();
    void Add(SceneObject& object, int parent);
    void SortLayers();

    void PaintOrder(Painter& painter, int order) const;
    void Paint(Painter& painter, int index, Color tint) const;

    const Node* Parent(const Node& node) const { return node.parent == kNone ? nullptr : &nodes[node.parent]; }
    bool IsBlocked(const Node& target, Vec2 screenPoint) const;

    std::vector<Ref<Canvas>> canvases;  // in the order made
    std::vector<Node> nodes;
    std::vector<Layer> layers;  // lowest first
    std::vector<int> drawOrder;
    std::map<int, Band> bands;
    uint64_t builtFor = 0;
};

}  // namespace engine
