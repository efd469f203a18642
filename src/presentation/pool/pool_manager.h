// The registry of pools, by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "presentation/pool/pool_base.h"

namespace Varnholt::Framework::Core {

class PoolManager {
public:
    static constexpr std::string_view OBJECT_FORMAT = "{0} e{1}";

    static void AddPool(IPool* pool);
    // Keeps a pool that has no other owner, until it is destroyed.
    static Ref<IPool> Adopt(std::unique_ptr<IPool> pool);

    static bool HasPool(std::string_view name);
    static bool PoolExists(std::string_view name) { return HasPool(name); }
    // An unknown name is logged.
    static Ref<IPool> GetPoolByName(std::string_view name);

    // Destroys the pool's objects and frees its name.
    static void DestroyPool(IPool* pool);
    // Returns every object of every pool.
    static void ReturnToPool();

    // Where returned objects go when their pool has no container; empty means the scene's root.
    static Ref<SceneObject> DefaultContainer();
    static void SetDefaultContainer(Ref<SceneObject> container);
    static Ref<SceneObject> GetContainer(Ref<SceneObject> poolContainer) { return poolContainer; }

    static std::string FormatName(std::string_view name, int elementIndex);
    static void UnloadStatic();
};

}  // namespace Varnholt::Framework::Core
