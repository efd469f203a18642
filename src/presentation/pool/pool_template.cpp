/*
 * Builds objects from the stored function, and answers questions about a template from a
 * short-lived sample.
 */
#include "presentation/pool/pool_template.h"

namespace Varnholt::Framework::Core {

SceneObject& PoolTemplate::Create(SceneObject* parent, bool active) const {
    // Holds back waking until SetActive has run.
    const BuildScope scope;
    SceneObject& object = *build(parent);
    object.SetActive(active);
    return object;
}

std::string PoolTemplate::Name() const {
    std::string name;
    Inspect([&name](const SceneObject& sample) { name = sample.Name(); });
    return name;
}

void PoolTemplate::Inspect(const std::function<void(const SceneObject&)>& look) const {
    // An empty template thus has an empty name, and Has finds nothing.
    if (!build) return;
    SceneObject& sample = Create(nullptr, false);
    look(sample);
    sample.DestroyNow();
}

}  // namespace Varnholt::Framework::Core
