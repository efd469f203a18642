/*
 * Holds the build list, the loaded scenes and a queue of pending changes in one state, and loads
 * and unloads scenes only from that queue. A request packs its work into an action and shares a
 * SceneLoad with the caller. World::Step calls AdvanceLoads near the start of each frame to run
 * the actions front to back, and a load then goes through Activate, which builds the objects and
 * raises the events. The lookups walk down from the lifecycle's roots.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

struct BuildEntry {
    std::string name;
    Action build;
};

// The id tells apart two loads of one name. Loads count from 1, so 0 is left to the nameless first
// scene.
struct LoadedScene {
    std::string name;
    int id = 0;
};

struct Request {
    std::shared_ptr<SceneLoad> load;
    Action apply;
};

struct State {
    std::vector<BuildEntry> buildList;
    // The first is the active one. It starts as a nameless scene, home to objects made before any load.
    std::vector<LoadedScene> loaded{LoadedScene{}};
    std::deque<Request> requests;
    int lastId = 0;
};
Static<State> state;

void Unload(const LoadedScene& scene) {
    Lifecycle::DestroyScene(scene.id);
    if (!scene.name.empty()) Guarded([&] { Scenes::OnUnloaded(scene.name); });
}

void Activate(const BuildEntry& entry, LoadSceneMode mode) {
    const LoadedScene scene{entry.name, ++state->lastId};
    // Set before the build, so that the roots the builder makes join the new scene.
    Lifecycle::SetActiveScene(scene.id);
    if (mode == LoadSceneMode::Single) {
        // Walks a copy, since a handler of OnUnloaded may call SetActive, which reorders the list.
        for (const LoadedScene& old : std::vector(state->loaded)) Unload(old);
        state->loaded.clear();
    }
    state->loaded.push_back(scene);
    Guarded([&] {
        const BuildScope scope;
        entry.build();
    });
    // An additive load leaves the earlier scene in front, so that one becomes active again; after
    // a single load the front is the new scene.
    Lifecycle::SetActiveScene(state->loaded.front().id);
    Guarded([&] { Scenes::OnLoaded(scene.name, mode); });
}

std::shared_ptr<SceneLoad> Enqueue(Action apply) {
    return state->requests.emplace_back(Request{std::make_shared<SceneLoad>(), std::move(apply)}).load;
}

// Depth first, each object before its children. An inactive object hides everything below it.
template <class Test>
SceneObject* FindActive(std::span<SceneObject* const> objects, const Test& test) {
    for (SceneObject* object : objects) {
        if (!object->ActiveSelf()) continue;
        if (SceneObject* found = test(*object) ? object : FindActive(object->Children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Register(std::string name, Action build) {
    state->buildList.push_back({std::move(name), std::move(build)});
}
int Scenes::Count() {
    return static_cast<int>(state->buildList.size());
}
const std::string& Scenes::NameAt(int buildIndex) {
    return state->buildList.at(buildIndex).name;
}
const std::string& Scenes::ActiveName() {
    return state->loaded.front().name;
}

void Scenes::SetActive(std::string_view name) {
    const auto found = std::ranges::find(state->loaded, name, &LoadedScene::name);
    if (found == state->loaded.end()) return;
    // Moves the found scene to the front and keeps the others in order: A B C with C chosen
    // becomes C A B.
    std::rotate(state->loaded.begin(), found, found + 1);
    Lifecycle::SetActiveScene(state->loaded.front().id);
}

int Scenes::BuildIndexOf(std::string_view name) {
    const auto entry = std::ranges::find(state->buildList, name, &BuildEntry::name);
    return entry == state->buildList.end() ? -1 : static_cast<int>(entry - state->buildList.begin());
}

void Scenes::Load(std::string_view name, LoadSceneMode mode) {
    // Marked ready at once, the request skips the frame that AdvanceLoads would otherwise spend on
    // marking it.
    if (const auto load = LoadAsync(name, mode)) load->progress = SceneLoad::kReady;
}

void Scenes::Load(int buildIndex, LoadSceneMode mode) {
    if (const auto load = LoadAsync(buildIndex, mode)) load->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    if (const int index = BuildIndexOf(name); index >= 0) return LoadAsync(index, mode);
    Log::Error("Scene \"{}\" is not in the build list.", name);
    return nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= Count()) {
        Log::Error("Scene {} is not in the build list.", buildIndex);
        return nullptr;
    }
    return Enqueue([entry = state->buildList[buildIndex], mode] { Activate(entry, mode); });
}

std::shared_ptr<SceneLoad> Scenes::UnloadAsync(std::string_view name) {
    const auto found = std::ranges::find(state->loaded, name, &LoadedScene::name);
    if (found == state->loaded.end() || state->loaded.size() == 1) return nullptr;
    return Enqueue([scene = *found] {
        // Checked again because requests ahead in the queue may have changed the list since. A
        // request that finds nothing to do is still marked done.
        if (state->loaded.size() == 1) return;
        if (std::erase_if(state->loaded, [&](const LoadedScene& other) { return other.id == scene.id; }) == 0) return;
        Lifecycle::SetActiveScene(state->loaded.front().id);
        Unload(scene);
    });
}

void Scenes::AdvanceLoads() {
    // In the order asked for; what a new scene asks for as it wakes waits for the next frame.
    for (size_t waiting = state->requests.size(); waiting > 0; --waiting) {
        SceneLoad& next = *state->requests.front().load;
        // The first visit finds 0, stores 0.9 and stops for this frame; a later one finds 0.9 and
        // goes on if activation is allowed. It returns rather than skips, so a held load also
        // holds back the requests behind it.
        if (std::exchange(next.progress, SceneLoad::kReady) < SceneLoad::kReady || !next.allowActivation) return;

        // Taken off the queue before it runs, as the action may add requests of its own.
        const Request request = std::move(state->requests.front());
        state->requests.pop_front();
        request.apply();
        request.load->progress = 1;
        request.load->isDone = true;
        Guarded(request.load->OnCompleted);
    }
}

std::span<SceneObject* const> Scenes::Roots() {
    return Lifecycle::Roots();
}

SceneObject* Scenes::FindObject(std::string_view name) {
    return FindActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace engine
