// The scene-object functions, reached from a component. A function that takes a Ref accepts an empty one.
#pragma once

#include "util/scene/scene_object_extensions.h"

namespace Varnholt::Framework {
namespace ComponentExtension {

inline Ref<SceneObject> ObjectOf(Ref<const Component> current) {
    return current ? &current->Object() : nullptr;
}

inline Ref<SceneObject> GetParent(Ref<const Component> current) {
    return current ? current->Object().Parent() : nullptr;
}

inline std::string GetPath(Ref<const Component> current, bool /*includeSelf*/ = true) {
    return current ? SceneObjectExtensions::GetPath(current->Object()) : "Null";
}

// Whether its object is active; the component's own switch is not read.
inline bool IsEnabled(Ref<const Component> current) {
    return current && current->Object().ActiveInHierarchy();
}

// Destroys the component at the end of the frame and returns its object.
inline SceneObject& Destroy(Component& current) {
    current.Destroy();
    return current.Object();
}

inline SceneObject& Remove(Component& current) {
    return Destroy(current);
}

template <class T>
Ref<T> GetComponent(Ref<const Component> current, bool includeInactive) {
    return SceneObjectExtensions::GetComponent<T>(ObjectOf(current), includeInactive);
}

template <class T>
std::vector<Ref<T>> GetComponents(Ref<const Component> current, bool includeInactive) {
    return SceneObjectExtensions::GetComponents<T>(ObjectOf(current), includeInactive);
}

template <class T>
Ref<T> GetComponentInChildren(Ref<const Component> current, bool includeInactive) {
    return current ? current->Object().GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
Ref<T> GetComponentInParent(Ref<const Component> current, bool includeInactive) {
    return SceneObjectExtensions::GetComponentInParent<T>(ObjectOf(current), includeInactive);
}

}  // namespace ComponentExtension

namespace ReflectionEngineExtensions {

// Destroys a scene object or a component, whichever the target is, at the end of the frame. The game has no
// stored assets that `destroyAssets` could allow it to destroy.
inline void Destroy(Ref<Tracked> target, bool /*destroyAssets*/ = false) {
    if (const Ref<Component> component = target.As<Component>()) component->Destroy();
    if (const Ref<SceneObject> object = target.As<SceneObject>()) object->Destroy();
}

}  // namespace ReflectionEngineExtensions
}  // namespace Varnholt::Framework
