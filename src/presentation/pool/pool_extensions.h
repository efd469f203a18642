// Short ways to find and destroy a pool, and setters that return the pooled object so that they can be nested.
#pragma once

#include "engine/base/quaternion.h"
#include "presentation/pool/pool_base.h"

namespace Varnholt::Framework::Core::PoolExtensions {

// The pool that bears the template's name, which is made when there is none.
Ref<IPool> GetPool(const PoolTemplate& objectTemplate);
// Accepts null.
void Destroy(IPool* pool);

SceneObject& SetPosition(SceneObject& object, Vec3 position);
SceneObject& SetLocalPosition(SceneObject& object, Vec3 position);
SceneObject& SetScale(SceneObject& object, Vec3 scale);
SceneObject& SetEulerAngles(SceneObject& object, Vec3 angles);
SceneObject& SetLocalEulerAngles(SceneObject& object, Vec3 angles);
SceneObject& SetRotation(SceneObject& object, Quaternion rotation);
SceneObject& SetLocalRotation(SceneObject& object, Quaternion rotation);
SceneObject& SetParent(SceneObject& object, SceneObject* parent);
SceneObject& SetPositionAndRotation(SceneObject& object, Vec3 position, Quaternion rotation);

}  // namespace Varnholt::Framework::Core::PoolExtensions
