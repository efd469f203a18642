/*
 * Registers pools in a list, for visiting them all, and in a map, for finding one by the hash of
 * its name. Neither owns a pool; adoptedPools does, for those handed to Adopt. Adopting doesn't
 * register: a pool gets into the list and the map through AddPool, which PoolBase::Init calls.
 * DestroyPool undoes both.
 */
#include "presentation/pool/pool_manager.h"

#include <unordered_map>
#include <vector>

#include "core/name_hash.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

struct State {
    std::vector<Ref<IPool>> poolsList;
    std::unordered_map<int, Ref<IPool>> poolsDictionary;  // by name hash
    std::vector<std::unique_ptr<IPool>> adoptedPools;
    Ref<SceneObject> defaultContainer;
};
Static<State> state;

Ref<IPool> Find(std::string_view name) {
    const auto entry = state->poolsDictionary.find(NameHash(name));
    // The entry of a pool that has been destroyed holds an empty reference, so its name counts as
    // free.
    return entry == state->poolsDictionary.end() ? Ref<IPool>() : entry->second;
}

}  // namespace

void PoolManager::AddPool(IPool* pool) {
    if (!pool) {
        Log::Error("[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.");
        return;
    }
    if (HasPool(pool->Name())) {
        Log::Error("[Pool] Adding a new pool failed. Name \"{}\" already exists.", pool->Name());
        return;
    }
    std::erase(state->poolsList, Ref<IPool>());  // pools that went with their owners
    state->poolsList.emplace_back(pool);
    // Assigns rather than inserts, because an entry left by a destroyed pool may still hold this
    // key and has to be replaced.
    state->poolsDictionary[NameHash(pool->Name())] = pool;
}

Ref<IPool> PoolManager::Adopt(std::unique_ptr<IPool> pool) {
    // The pool stays at its address when the vector grows, as the vector moves just the owning
    // pointers.
    return state->adoptedPools.emplace_back(std::move(pool)).get();
}

bool PoolManager::HasPool(std::string_view name) {
    return static_cast<bool>(Find(name));
}

Ref<IPool> PoolManager::GetPoolByName(std::string_view name) {
    const Ref<IPool> pool = Find(name);
    if (!pool) Log::Error("[Pool] Not found pool with name: '{}'", name);
    return pool;
}

void PoolManager::DestroyPool(IPool* pool) {
    if (!pool) {
        Log::Error(
            "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is provided.");
        return;
    }
    pool->Clear();

    // A pool that was refused for its name must not take the name from the one that has it.
    if (Find(pool->Name()).Get() == pool) {
        state->poolsDictionary.erase(NameHash(pool->Name()));
        std::erase(state->poolsList, Ref<IPool>(pool));
    }
    // Has to come last: for an adopted pool this frees the object, and the pointer is invalid
    // afterwards. For a pool owned elsewhere it finds nothing.
    std::erase_if(state->adoptedPools, [pool](const auto& adopted) { return adopted.get() == pool; });
}

void PoolManager::ReturnToPool() {
    // A copy, because switching objects off may run code that adds or destroys pools.
    for (const Ref<IPool>& pool : std::vector(state->poolsList)) {
        if (pool) pool->ReturnToPoolEverything(true);
    }
}

Ref<SceneObject> PoolManager::DefaultContainer() {
    return state->defaultContainer;
}

void PoolManager::SetDefaultContainer(Ref<SceneObject> container) {
    state->defaultContainer = container;
}

std::string PoolManager::FormatName(std::string_view name, int elementIndex) {
    // The name "Coin" and the index 3 give "Coin e3".
    return fmt::format(OBJECT_FORMAT, name, elementIndex);
}

void PoolManager::UnloadStatic() {
    state.Reset();
}

}  // namespace Varnholt::Framework::Core
