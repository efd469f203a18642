// Keeps pools for as long as its scene lasts.
#pragma once

#include <memory>
#include <vector>

#include "presentation/pool/pool.h"
#include "presentation/pool/pool_manager.h"

namespace Varnholt::Framework::Core {

class PoolSceneHolder final : public Component {
public:
    std::vector<std::unique_ptr<Pool>> pools;

private:
    void OnCreate() override {
        for (const auto& pool : pools) pool->Init();
    }
    void OnDestroy() override {
        for (const auto& pool : pools) PoolManager::DestroyPool(pool.get());
    }
};

}  // namespace Varnholt::Framework::Core
