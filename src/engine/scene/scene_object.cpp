/*
 * Builds and rearranges the scene tree. The links between objects are plain pointers; Create and
 * Attach hand the memory to Lifecycle. Changes that can wake or silence components finish the
 * links and flags first and call Lifecycle::Refresh last, so callbacks see a consistent tree.
 * activeInHierarchy stores the combined state of an object and its ancestors, and UpdateActivity
 * brings it up to date after a switch or a move.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace engine {

SceneObject::SceneObject(Key, std::string name) : name(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && !parent->Id().IsAlive()) detail::ThrowEmptyRef();
    auto owned = std::make_unique<SceneObject>(Key{}, std::move(name));
    SceneObject& object = *owned;
    Lifecycle::Adopt(std::move(owned));
    object.parent = parent;
    object.scene = Lifecycle::ActiveScene();
    object.Siblings().push_back(&object);
    if (parent) {
        object.layer = parent->layer;
        // Under an inactive parent the object starts inactive, so components added to it aren't
        // created yet.
        object.activeInHierarchy = parent->activeInHierarchy;
    }
    return object;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!Id().IsAlive()) detail::ThrowEmptyRef();
    Component& added = *component;
    Lifecycle::Adopt(std::move(component));
    // Must be set before Refresh, which reads the object's state through it.
    added.object = this;
    components.push_back(&added);
    Lifecycle::Refresh({&added});
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(*this, 0);
}
void SceneObject::Destroy(float delay) {
    Lifecycle::DestroyLater(*this, delay);
}
void SceneObject::DestroyNow() {
    Lifecycle::Destroy(*this);
}
void SceneObject::KeepAcrossLoads() {
    Root().scene = Lifecycle::kPersistentScene;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    layer = value;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    std::vector<Ref<Component>> affected;
    // Under an inactive parent only activeSelf changes; affected stays empty and no component is
    // called.
    UpdateActivity(affected);
    Lifecycle::Refresh(std::move(affected));
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // Where the state stays the same the whole branch below is skipped: a child switched off
    // itself stays inactive when its parent is switched on. Each object is updated before its
    // children, which read its new state.
    if (std::exchange(activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (SceneObject* child : children) child->UpdateActivity(affected);
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent || isEnding) return;
    if (newParent && !newParent->Id().IsAlive()) detail::ThrowEmptyRef();
    if (newParent && newParent->IsWithin(*this)) throw std::invalid_argument("an object can't be its own ancestor");

    // Read while the old parent still applies, to be restored under the new one.
    const Vec3 worldPosition = Position();
    const Vec3 worldAngles = EulerAngles();
    const Vec3 worldScale = WorldScale();
    const Vec2 oldSize = Size();

    // Only a root's scene counts, so it is copied from the old root before the link is cut. An
    // object that becomes a root thus stays in the scene it was in.
    scene = Root().scene;
    // Siblings depends on parent, so the erase must come before parent changes and the insertion
    // after.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    Invalidate();

    if (keepWorldPlacement) {
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives 3. Where the parent's scale is 0
            // the local one is kept, as no value could restore it.
            if (inherited[axis] != 0) scale[axis] = worldScale[axis] / inherited[axis];
        }
        SetSize(oldSize);
        SetEulerAngles(worldAngles);
        SetPosition(worldPosition);
    }

    std::vector<Ref<Component>> affected;
    UpdateActivity(affected);
    // Called even with nothing affected, because it also raises the tree version for the move.
    Lifecycle::Refresh(std::move(affected));
}

// For "Arm/Hand" it finds the child "Arm" and asks it for "Hand". Of children with the same name
// only the first is followed.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->Find(path.substr(slash + 1));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Lifecycle::Roots();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // An object no longer in the list, such as a destroyed one, isn't put back.
    if (std::erase(siblings, this) == 0) return;
    // The size no longer counts this object: among 4 siblings an index of 9 becomes 3, the last
    // place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    Lifecycle::NoteTreeChange();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

uint64_t SceneObject::TreeVersion() {
    return Lifecycle::TreeVersion();
}

// An inactive object only has its own components skipped; the search still goes on, so an active
// ancestor of an inactive object is found. True from visit ends the search at all levels.
bool SceneObject::Search(Reach reach, bool includeInactive, Visitor visit, void* context) const {
    if (includeInactive || activeInHierarchy) {
        for (Component* component : components) {
            if (visit(*component, context)) return true;
        }
    }
    const auto searchIn = [&](const SceneObject* other) {
        return other->Search(reach, includeInactive, visit, context);
    };
    if (reach == Reach::Ancestors) return parent && searchIn(parent);
    return reach == Reach::Descendants && std::ranges::any_of(children, searchIn);
}

}  // namespace engine
