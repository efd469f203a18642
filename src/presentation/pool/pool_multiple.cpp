/*
 * Hands out objects of several templates, by index or by a weighted draw, and leaves the lists to
 * PoolBase.
 */
#include "presentation/pool/pool_multiple.h"

#include "engine/base/random.h"

namespace Varnholt::Framework::Core {

PoolMultiple::PoolMultiple(std::vector<MultiPoolTemplate> templates, std::string name,
                           Ref<SceneObject> objectsContainer)
    : PoolBase(std::move(name), objectsContainer), multiPoolTemplatesList(std::move(templates)) {
    // Comes after the templates are stored, as Init makes one list for each of them.
    Init();
}

Ref<SceneObject> PoolMultiple::GetPooledObject(int poolIndex) {
    if (multiPoolTemplatesList.empty()) return {};
    return TakeObject(poolIndex == BY_WEIGHT ? PickByWeight() : poolIndex);
}

const PoolMultiple::MultiPoolTemplate* PoolMultiple::GetTemplateByIndex(int index) const {
    // The pointer goes into the vector, so it lasts until the templates are changed.
    return HasTemplate(index, TemplateCount()) ? &multiPoolTemplatesList[index] : nullptr;
}

// With weights 1 and 3, a draw of 1 gives index 0 and draws of 2 to 4 give index 1.
int PoolMultiple::PickByWeight() const {
    int total = 0;
    for (const MultiPoolTemplate& entry : multiPoolTemplatesList) total += entry.Weight;

    const int draw = Random::Range(1, total + 1);
    int sum = 0;
    for (int index = 0; index < TemplateCount(); ++index) {
        sum += multiPoolTemplatesList[index].Weight;
        if (sum >= draw) return index;
    }
    return 0;
}

}  // namespace Varnholt::Framework::Core
