/*
 * Places scene objects and applies positions or layers to their children, optionally through all
 * levels below. SetX, SetY and SetZ share one helper that works in local or world space. The
 * recursive functions treat the children of the object they are given, not the object itself,
 * whereas FindDeepChild tests the starting object too.
 */
#include "util/scene/transform_extensions.h"

#include <queue>

#include "engine/scene/layers.h"

namespace Varnholt::Framework::TransformExtensions {
namespace {

// Reads and writes in the same space, so the other two coordinates keep their values there. `axis`
// is 0, 1 or 2 for X, Y and Z.
void SetAxis(SceneObject& transform, int axis, float value, bool localPosition) {
    Vec3 position = localPosition ? transform.LocalPosition() : transform.Position();
    position[axis] = value;
    if (localPosition) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

}  // namespace

void SetGlobalScale(SceneObject& transform, Vec3 globalScale) {
    // With a local scale of 1, the world scale shows what the ancestors contribute. Under a parent
    // scaled by 2, a wanted 6 gives 6 / 2 = 3. Without the reset, an old local scale of 3 would
    // read as 6 and give 1.
    transform.SetLocalScale(1);
    transform.SetLocalScale(globalScale / transform.WorldScale());
}

void AddChildren(SceneObject& transform, const std::vector<Ref<SceneObject>>& children) {
    for (const Ref<SceneObject>& child : children) child->SetParent(&transform);
}

void AddChildren(SceneObject& transform, const std::vector<Ref<Component>>& children) {
    for (const Ref<Component>& child : children) child->Object().SetParent(&transform);
}

void ResetChildPositions(SceneObject& transform, bool recursive) {
    for (SceneObject* child : transform.Children()) {
        // A child is moved before its own children are, because moving it later would carry them
        // away from the origin again.
        child->SetPosition(Vec3(0));
        if (recursive) ResetChildPositions(*child, true);
    }
}

void SetChildLayers(SceneObject& transform, std::string_view layerName, bool recursive) {
    // The name is resolved once, and the recursion passes only the number.
    SetChildLayersHelper(transform, Layers::FromName(layerName), recursive);
}

void SetChildLayersHelper(SceneObject& transform, int layer, bool recursive) {
    for (SceneObject* child : transform.Children()) {
        child->SetLayer(layer);
        if (recursive) SetChildLayersHelper(*child, layer, true);
    }
}

void SetX(SceneObject& transform, float value, bool localPosition) {
    SetAxis(transform, 0, value, localPosition);
}

void SetY(SceneObject& transform, float value, bool localPosition) {
    SetAxis(transform, 1, value, localPosition);
}

void SetZ(SceneObject& transform, float value, bool localPosition) {
    SetAxis(transform, 2, value, localPosition);
}

SceneObject* FindDeepChild(SceneObject& aParent, std::string_view aName) {
    std::queue<SceneObject*> waiting;
    // The front entry stays queued while its children are added behind it and is popped only after
    // that. A match one level down therefore wins over one two levels down, and within one parent
    // the earlier child wins.
    for (waiting.push(&aParent); !waiting.empty(); waiting.pop()) {
        if (waiting.front()->Name() == aName) return waiting.front();
        for (SceneObject* child : waiting.front()->Children()) waiting.push(child);
    }
    return nullptr;
}

}  // namespace Varnholt::Framework::TransformExtensions
