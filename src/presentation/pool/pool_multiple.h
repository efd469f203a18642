// A pool of several templates, which picks among them by weight.
#pragma once

#include <string>
#include <vector>

#include "presentation/pool/pool_base.h"

namespace Varnholt::Framework::Core {

class PoolMultiple final : public PoolBase {
public:
    struct MultiPoolTemplate {
        PoolTemplate Template;
        int Weight = 0;
        bool isWeightLocked = false;  // for tools that rebalance the weights
    };
    static constexpr int BY_WEIGHT = -1;

    PoolMultiple() = default;
    PoolMultiple(std::vector<MultiPoolTemplate> templates, std::string name, Ref<SceneObject> objectsContainer = {});

    Ref<SceneObject> GetPooledObject() override { return GetPooledObject(BY_WEIGHT); }
    // An index that names no template is logged, and gives nothing.
    Ref<SceneObject> GetPooledObject(int poolIndex);
    Ref<SceneObject> AddObjectToPool(int poolIndex, bool state) { return AddObject(poolIndex, state); }
    // Null, and logged, for an index that names no template.
    const MultiPoolTemplate* GetTemplateByIndex(int index) const;

    std::vector<MultiPoolTemplate> multiPoolTemplatesList;

private:
    int TemplateCount() const override { return static_cast<int>(multiPoolTemplatesList.size()); }
    const PoolTemplate& TemplateAt(int index) const override { return multiPoolTemplatesList.at(index).Template; }
    int PickByWeight() const;
};

}  // namespace Varnholt::Framework::Core
