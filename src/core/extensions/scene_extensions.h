// Setters for a scene object's place and rectangle, and component lookups. The setters return the object.
#pragma once

#include <typeinfo>

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core::CoreExtensions {

// No offset, no rotation and a local scale of 1: within the parent, and in the world.
SceneObject& ResetLocal(SceneObject& transform);
SceneObject& ResetGlobal(SceneObject& transform);

// In world space.
SceneObject& SetPositionX(SceneObject& transform, float x);
SceneObject& SetPositionY(SceneObject& transform, float y);
SceneObject& SetPositionZ(SceneObject& transform, float z);

// Makes the local scale negative or positive along one axis.
SceneObject& FlipX(SceneObject& transform, bool flip);
SceneObject& FlipY(SceneObject& transform, bool flip);

// Null when there is no such child.
SceneObject* TryGetChild(const SceneObject& transform, int index);

// Of the size delta.
float GetWidth(const SceneObject& rectangle);
SceneObject& SetAnchoredPositionX(SceneObject& rectangle, float x);
SceneObject& SetAnchoredPositionY(SceneObject& rectangle, float y);

void LogMissingComponent(const SceneObject& object, const std::type_info& kind);

// Logs an error and leaves `component` empty when the object has none.
template <class T>
bool CacheComponent(const SceneObject& object, Ref<T>& component) {
    component = object.GetComponent<T>();
    if (!component) LogMissingComponent(object, typeid(T));
    return static_cast<bool>(component);
}

template <class T>
Ref<T> GetOrSetComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

}  // namespace Varnholt::Framework::Core::CoreExtensions
