#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <bit>

#include "engine/scene/world.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

// A rebuild may resize a layout further down that is not connected to it; that one follows in the next pass.
constexpr int kMaxPasses = 4;

struct State {
    State() { World::Attach(Phase::Layout, Layout::ForceUpdate); }

    std::vector<LayoutController*> controllers;  // the enabled ones
};
Static<State> state;

template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.GetComponent<T>().Get();
    return component && component->Enabled() ? component : nullptr;
}

// Of all that a layout reads from the tree itself. Positions are left out, so children may be animated in place.
uint64_t DigestOf(const SceneObject& object) {
    constexpr uint64_t kPrime = 0x100000001B3;
    uint64_t digest = 0;
    const auto mix = [&](auto value) { digest = std::rotl((digest ^ std::bit_cast<uint64_t>(value)) * kPrime, 29); };
    const auto mixPair = [&](Vec2 value) { mix(std::array{value.x, value.y}); };
    mixPair(object.Size());
    for (const SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        mix(child->Id());
        mixPair(child->Size());
        mixPair(child->Pivot());
    }
    return digest;
}

// The top of the chain of groups that the object's size feeds into.
SceneObject& LayoutRootOf(SceneObject& object) {
    SceneObject* parent = object.Parent();
    return parent && EnabledOn<LayoutGroup>(*parent) ? LayoutRootOf(*parent) : object;
}

// Lists parents before their children.
void Gather(SceneObject& object, bool onlyThroughGroups, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    if (onlyThroughGroups && !EnabledOn<LayoutGroup>(object)) return;
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) Gather(*child, onlyThroughGroups, found);
    }
}

}  // namespace

void Layout::Rebuild(SceneObject& root, bool onlyThroughGroups) {
    std::vector<SceneObject*> objects;
    Gather(root, onlyThroughGroups, objects);
    // Sizes are asked for from the leaves up and handed out from the root down. Text needs its width first.
    for (const int axis : {0, 1}) {
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            if (auto* fitter = EnabledOn<ContentSizeFitter>(**object)) fitter->Fit(axis);
        }
        for (SceneObject* object : objects) {
            if (auto* group = EnabledOn<LayoutGroup>(*object)) group->Arrange(axis);
        }
    }
    for (SceneObject* object : objects) {
        for (Component* component : object->Components()) {
            if (auto* controller = dynamic_cast<LayoutController*>(component)) controller->builtFor = DigestOf(*object);
        }
    }
}

void Layout::ForceRebuild(SceneObject& object) {
    Rebuild(object, false);
    // Its size may matter to a group above, and separate layouts below may have been measured too early.
    MarkDirty(object);
    ForceUpdate();
}

void Layout::ForceUpdate() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool hasRebuilt = false;
        for (LayoutController* controller : state->controllers) {
            if (controller->builtFor == DigestOf(controller->Object())) continue;
            Rebuild(LayoutRootOf(controller->Object()), true);
            hasRebuilt = true;
        }
        if (!hasRebuilt) return;
    }
}

void Layout::MarkDirty(SceneObject& object) {
    for (const SceneObject* affected : {&object, object.Parent()}) {
        if (!affected) continue;
        for (Component* component : affected->Components()) {
            if (auto* controller = dynamic_cast<LayoutController*>(component)) controller->builtFor.reset();
        }
    }
}

LayoutSize Layout::Measure(const SceneObject& object, int axis) {
    LayoutSize size;
    if (const auto* group = EnabledOn<LayoutGroup>(object)) {
        size = group->Measure(axis);
    } else if (const auto* graphic = EnabledOn<Graphic>(object)) {
        size.preferred = graphic->PreferredSize(axis);
    }
    if (const auto* element = EnabledOn<LayoutElement>(object)) {
        if (element->MinSize()[axis] >= 0) size.min = element->MinSize()[axis];
        if (element->PreferredSize()[axis] >= 0) size.preferred = element->PreferredSize()[axis];
        if (element->FlexibleSize()[axis] >= 0) size.flexible = element->FlexibleSize()[axis];
    }
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void LayoutController::SetSizeAlong(SceneObject& object, int axis, float size) {
    const float parentSize = object.Parent() ? object.Parent()->Size()[axis] : 0;
    Vec2 delta = object.SizeDelta();
    delta[axis] = size - parentSize * (object.AnchorMax() - object.AnchorMin())[axis];
    object.SetSizeDelta(delta);
}

void LayoutController::OnEnable() {
    state->controllers.push_back(this);
    Layout::MarkDirty(Object());
}

void LayoutController::OnDisable() {
    std::erase(state->controllers, this);
    Layout::MarkDirty(Object());
}

}  // namespace engine
