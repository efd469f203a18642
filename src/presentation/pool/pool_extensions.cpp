/*
 * Finds or makes a pool by its template's name, and wraps the setters of a scene object so that
 * each hands back the object it was given. The pools themselves are kept and destroyed by
 * PoolManager.
 */
#include "presentation/pool/pool_extensions.h"

#include "presentation/pool/pool.h"
#include "presentation/pool/pool_manager.h"

namespace Varnholt::Framework::Core::PoolExtensions {

Ref<IPool> GetPool(const PoolTemplate& objectTemplate) {
    // Name builds a sample object to read this from, so it is asked once and the result passed on.
    const std::string name = objectTemplate.Name();
    if (PoolManager::HasPool(name)) return PoolManager::GetPoolByName(name);
    // The manager takes ownership, since the caller gets no more than a reference.
    return PoolManager::Adopt(std::make_unique<Pool>(objectTemplate, name));
}

void Destroy(IPool* pool) {
    // DestroyPool logs an error for null; the test here lets null pass silently.
    if (pool) PoolManager::DestroyPool(pool);
}

SceneObject& SetPosition(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
    return object;
}

SceneObject& SetLocalPosition(SceneObject& object, Vec3 position) {
    object.SetLocalPosition(position);
    return object;
}

SceneObject& SetScale(SceneObject& object, Vec3 scale) {
    object.SetLocalScale(scale);
    return object;
}

SceneObject& SetEulerAngles(SceneObject& object, Vec3 angles) {
    object.SetEulerAngles(angles);
    return object;
}

SceneObject& SetLocalEulerAngles(SceneObject& object, Vec3 angles) {
    object.SetLocalEulerAngles(angles);
    return object;
}

SceneObject& SetRotation(SceneObject& object, Quaternion rotation) {
    object.SetEulerAngles(rotation.EulerAngles());
    return object;
}

SceneObject& SetLocalRotation(SceneObject& object, Quaternion rotation) {
    object.SetLocalEulerAngles(rotation.EulerAngles());
    return object;
}

SceneObject& SetParent(SceneObject& object, SceneObject* parent) {
    object.SetParent(parent);
    return object;
}

SceneObject& SetPositionAndRotation(SceneObject& object, Vec3 position, Quaternion rotation) {
    // The position is set first, as the inner call supplies the object for the outer one.
    return SetRotation(SetPosition(object, position), rotation);
}

}  // namespace Varnholt::Framework::Core::PoolExtensions
