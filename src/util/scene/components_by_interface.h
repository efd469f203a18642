// Finding the components that a T could stand in for. Apart from the other lookups because it needs reflection.
#pragma once

#include "core/reflection/type_of.h"
#include "engine/scene/component.h"

namespace Varnholt::Framework {
namespace SceneObjectExtensions {

// The subtree's components whose own class is T or one of T's described bases; a class derived from T is not found.
template <class T>
std::vector<Ref<Component>> GetComponentsByInterface(const SceneObject& current) {
    return CoreExtensions::Filter(current.GetComponentsInChildren<Component>(true), [](const Ref<Component>& found) {
        const Component& component = *found;
        const Type* kind = Type::Find(typeid(component));
        return kind && TypeOf<T>().IsAssignableTo(*kind);
    });
}

}  // namespace SceneObjectExtensions

namespace ComponentExtension {

template <class T>
std::vector<Ref<Component>> GetComponentsByInterface(Ref<const Component> current) {
    if (!current) return {};
    return SceneObjectExtensions::GetComponentsByInterface<T>(current->Object());
}

}  // namespace ComponentExtension
}  // namespace Varnholt::Framework
