/*
 * Holds the memory of objects and components and turns changes to the tree into callbacks. Refresh
 * disables, creates and enables components; enabled ones join the tick lists that Run goes
 * through, after StartPending has made the OnStart calls. Destruction first makes the callbacks in
 * End, then Release unlinks and retires, moving the memory from owned to released until Collect
 * frees it. Callbacks can change the tree at any point, so loops here go by index, over copies or
 * over Refs that are tested again.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

constexpr Lifecycle::Tick kTicks[] = {Lifecycle::Tick::Fixed, Lifecycle::Tick::Frame, Lifecycle::Tick::Late};

// The Ref turns empty if the object is destroyed some other way first, and Collect then drops the
// entry.
struct DoomedObject {
    Ref<SceneObject> object;
    double dueAt;
};

struct State {
    std::vector<std::unique_ptr<Tracked>> owned;  // by slot
    std::vector<std::unique_ptr<Tracked>> released;
    std::vector<SceneObject*> roots;
    int activeScene = 0;

    int buildDepth = 0;
    // Components met while a BuildScope is open. One may be listed twice; isCreated and isLive
    // make the second time harmless.
    std::vector<Ref<Component>> sleeping;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Component*>, 3> ticking;  // in the order enabled; a null is one that left

    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
Static<State> state;
uint64_t treeVersion = 1;

void GatherComponents(const SceneObject& object, std::vector<Component*>& found) {
    found.insert(found.end(), object.Components().begin(), object.Components().end());
    for (const SceneObject* child : object.Children()) GatherComponents(*child, found);
}

std::vector<Component*> ComponentsBelow(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> found;
    for (const SceneObject* root : roots) GatherComponents(*root, found);
    return found;
}

// The memory stays until the frame ends, since the thing's own code may still be running.
void Disown(const Tracked& thing) {
    state->released.push_back(std::move(state->owned[thing.Id().slot]));
    ++treeVersion;
}

}  // namespace

BuildScope::BuildScope() {
    ++state->buildDepth;
}

BuildScope::~BuildScope() {
    // Only the outermost scope wakes the components. The list is emptied before Refresh, since a
    // callback may open a scope of its own and fill it again.
    if (--state->buildDepth == 0) Lifecycle::Refresh(std::exchange(state->sleeping, {}));
}

void Lifecycle::Adopt(std::unique_ptr<Tracked> owned) {
    const size_t slot = owned->Id().slot;
    // Slot 7 with a size of 5 grows the list to 8, and the slots skipped stay null.
    if (slot >= state->owned.size()) state->owned.resize(slot + 1);
    state->owned[slot] = std::move(owned);
    ++treeVersion;
}

std::vector<SceneObject*>& Lifecycle::Roots() {
    return state->roots;
}
int Lifecycle::ActiveScene() {
    return state->activeScene;
}
void Lifecycle::SetActiveScene(int scene) {
    state->activeScene = scene;
}
uint64_t Lifecycle::TreeVersion() {
    return treeVersion;
}
void Lifecycle::NoteTreeChange() {
    ++treeVersion;
}

// Works in passes: what must go quiet is disabled at once, even inside a BuildScope, then OnCreate
// is called on all that are due, and only then OnEnable. So in OnEnable a component can count on
// the others of its batch having been through OnCreate.
void Lifecycle::Refresh(std::vector<Ref<Component>> components) {
    ++treeVersion;
    // Any callback may switch or destroy any of the others, so each step looks afresh.
    for (const auto& component : components) {
        if (component && !component->IsActiveAndEnabled()) Disable(*component);
        if (component && !component->object->activeInHierarchy) component->StopAllRoutines();
    }
    if (state->buildDepth > 0) {
        state->sleeping.insert(state->sleeping.end(), components.begin(), components.end());
        return;
    }
    for (const auto& component : components) {
        if (!component || component->isCreated || component->isEnding) continue;
        if (!component->object->activeInHierarchy) continue;
        // Set before the callback, so that a Refresh set off by OnCreate doesn't call it a second
        // time.
        component->isCreated = true;
        Guarded([&] { component->OnCreate(); });
    }
    for (const auto& component : components) {
        if (component && component->isCreated && component->IsActiveAndEnabled()) Enable(*component);
    }
}

void Lifecycle::Enable(Component& component) {
    if (component.isLive || component.isEnding) return;
    // The flag and the lists are complete before OnEnable, so a component that disables itself
    // there is taken off again properly.
    component.isLive = true;
    ++treeVersion;
    // Enabled, disabled and enabled again before its start, a component is listed twice; isStarted
    // still allows one OnStart.
    if (!component.isStarted) state->unstarted.push_back(component);
    for (size_t tick = 0; tick < state->ticking.size(); ++tick) {
        if (component.tickPositions[tick] == Component::kNeverListed) continue;
        component.tickPositions[tick] = static_cast<int>(state->ticking[tick].size());
        state->ticking[tick].push_back(&component);
    }
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    if (!std::exchange(component.isLive, false)) return;
    ++treeVersion;
    for (Tick tick : kTicks) Unlist(component, tick);
    Guarded([&] { component.OnDisable(); });
}

// Leaves a null instead of erasing, which keeps the stored positions of the others right and
// doesn't shift a list that Run is going through. A negative position means there is no entry.
void Lifecycle::Unlist(Component& component, Tick tick) {
    int& position = component.tickPositions[static_cast<size_t>(tick)];
    if (position >= 0)
        state->ticking[static_cast<size_t>(tick)][std::exchange(position, Component::kNotListed)] = nullptr;
}

void Lifecycle::OptOut(Component& component, Tick tick) {
    Unlist(component, tick);
    // Must follow Unlist, which needs the old position to find the entry. Enable skips this list
    // from now on.
    component.tickPositions[static_cast<size_t>(tick)] = Component::kNeverListed;
}

void Lifecycle::StartPending() {
    auto& unstarted = state->unstarted;
    // OnStart may enable further components; they are appended and started in this same loop.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // One disabled before its start is dropped with isStarted still false, and Enable lists it
        // again.
        if (!component || !component->isLive || std::exchange(component->isStarted, true)) continue;
        Guarded([&] { component->OnStart(); });
    }
    unstarted.clear();
}

void Lifecycle::Run(Tick tick) {
    StartPending();
    const auto index = static_cast<size_t>(tick);
    auto& list = state->ticking[index];
    if (std::erase(list, nullptr) > 0) {
        // Once the nulls are gone, an entry that was third after one null is second, so its
        // position goes from 2 to 1. A stale position would make Unlist clear another component's
        // entry.
        for (size_t i = 0; i < list.size(); ++i) list[i]->tickPositions[index] = static_cast<int>(i);
    }

    // In the order of Tick, whose value is the index.
    static constexpr void (Component::*kCallbacks[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                          &Component::OnLateUpdate};
    // A component enabled along the way waits for the next round.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) Guarded([&] { (component->*kCallbacks[index])(); });
    }
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    // The gathered pointers stay valid even if a callback destroys some of the components: their
    // memory lasts until Collect, and isLive is false by then.
    for (Component* component : ComponentsBelow(state->roots)) {
        if (component->isLive) Guarded([&] { component->OnFocusChanged(hasFocus); });
    }
}

void Lifecycle::NotifyPause(bool isPaused) {
    for (Component* component : ComponentsBelow(state->roots)) {
        if (component->isLive) Guarded([&] { component->OnPauseChanged(isPaused); });
    }
}

void Lifecycle::DestroyLater(SceneObject& object, float delay) {
    state->doomedObjects.push_back({object, Time::Now() + delay});
}

void Lifecycle::DestroyLater(Component& component) {
    state->doomedComponents.push_back(component);
}

void Lifecycle::Destroy(SceneObject& object) {
    Destroy(std::vector{&object});
}

void Lifecycle::DestroyScene(int scene) {
    std::vector<SceneObject*> roots = state->roots;
    // Objects kept across loads have kPersistentScene on their root, so they don't match an
    // ordinary scene.
    std::erase_if(roots, [scene](const SceneObject* root) { return root->scene != scene; });
    Destroy(roots);
}

void Lifecycle::DestroyEverything() {
    // Scenes go before the services that outlive them, as they do at any load.
    DestroyScene(state->activeScene);
    while (!state->roots.empty()) Destroy(std::vector(state->roots));
    Collect();
}

void Lifecycle::Destroy(const std::vector<SceneObject*>& roots) {
    // SetParent refuses an object with this mark, so a dying root stays in the list it is erased
    // from below.
    for (SceneObject* root : roots) root->isEnding = true;
    // The callbacks may add components to the dying trees; those get their own callbacks in another round.
    for (;;) {
        auto components = ComponentsBelow(roots);
        std::erase_if(components, [](const Component* component) { return component->isEnding; });
        if (components.empty()) break;
        End(components);
    }
    for (SceneObject* root : roots) {
        // A callback may have destroyed this root already.
        if (!root->Id().IsAlive()) continue;
        std::erase(root->Siblings(), root);
        Release(*root);
    }
}

// All are marked before the first callback, so none of them can be enabled again, and all are
// disabled before the first OnDestroy.
void Lifecycle::End(const std::vector<Component*>& components) {
    for (Component* component : components) component->isEnding = true;
    for (Component* component : components) Disable(*component);
    for (Component* component : components) {
        if (component->isCreated) Guarded([&] { component->OnDestroy(); });
    }
}

// Stopping goes by the component's Id and Disown by its slot, so both come before Retire.
void Lifecycle::Release(Component& component) {
    component.StopAllRoutines();
    component.CancelCalls();
    Disown(component);
    component.Retire();
}

void Lifecycle::Release(SceneObject& object) {
    object.isEnding = true;
    // The list is detached first, so the loop isn't disturbed if ending a routine runs code that
    // touches this object.
    for (SceneObject* child : std::exchange(object.children, {})) Release(*child);
    for (Component* component : std::exchange(object.components, {})) Release(*component);
    Disown(object);
    object.Retire();
}

// Objects doomed with a delay stay listed until due: 2 s asked for at 10 means the first Collect
// at 12 or later. Memory is freed last, in batches, because a destructor may release more.
void Lifecycle::Collect() {
    // By index: destroying one thing may doom another.
    auto& objects = state->doomedObjects;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].object && objects[i].dueAt <= Time::Now()) Destroy(*objects[i].object);
    }
    std::erase_if(objects, [](const DoomedObject& doomed) { return !doomed.object; });

    auto& components = state->doomedComponents;
    for (size_t i = 0; i < components.size(); ++i) {
        // A copy, since the list may grow during End. OnDestroy may also destroy the whole object,
        // hence the second test after it.
        const Ref<Component> component = components[i];
        if (component) End({component.Get()});
        if (!component) continue;
        std::erase(component->object->components, component.Get());
        Release(*component);
    }
    components.clear();

    while (!state->released.empty()) std::exchange(state->released, {}).clear();
}

}  // namespace engine
