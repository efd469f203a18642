/*
 * Builds a pool from one template and registers it on construction.
 */
#include "presentation/pool/pool.h"

namespace Varnholt::Framework::Core {

Pool::Pool(const PoolTemplate& objectTemplate, Ref<SceneObject> objectsContainer)
    : Pool(objectTemplate, objectTemplate.Name(), objectsContainer) {}

Pool::Pool(PoolTemplate objectTemplate, std::string name, Ref<SceneObject> objectsContainer)
    : PoolBase(std::move(name), objectsContainer), objectTemplate(std::move(objectTemplate)) {
    // Init reads objectTemplate through TemplateAt, so it has to wait until that member is set.
    PoolBase::Init();
}

}  // namespace Varnholt::Framework::Core
