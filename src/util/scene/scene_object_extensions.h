// SceneObjectExtensions: searching a subtree, layers and tags, paths, and components by kind. A function that
// takes a Ref accepts an empty one. Searches run depth first from the object itself.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "varnholt.h"

namespace Varnholt::Framework {

// Tells whether a component is of one kind, such as KindOf<Collider>.
using ComponentKind = bool (*)(const Component&);

template <class T>
bool KindOf(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

namespace SceneObjectExtensions {

// Each gives an object another name in GetPath; the last one counts.
inline std::vector<std::function<std::string(const SceneObject&)>> GetPathMethods;
inline std::vector<std::function<bool(const SceneObject&)>> IsTemplateMethods;
inline std::vector<std::function<bool(const SceneObject&)>> IsTemplateFileMethods;

// Whether the object and its `maxDepth` nearest ancestors (all of them, when negative) are each switched on.
bool IsActiveWithParents(Ref<const SceneObject> obj, int maxDepth);
bool IsActiveWithParents(Ref<const Component> mb, int maxDepth);

std::vector<Ref<SceneObject>> GetByName(Ref<SceneObject> current, std::string_view name, bool includeInactive);
// These and the setters below reach inactive objects too. To set a layer that has no such name throws.
std::vector<Ref<SceneObject>> GetByLayer(SceneObject& current, std::string_view search);
std::vector<Ref<SceneObject>> GetByTag(SceneObject& current, std::string_view search);
void ReplaceLayer(SceneObject& current, std::string_view search, std::string_view replace);
void ReplaceTag(SceneObject& current, std::string_view search, const std::string& replace);
void SetAllTags(SceneObject& current, const std::string& name);
void SetAllLayers(SceneObject& current, std::string_view name);
void SetLayer(SceneObject& current, std::string_view name);

// Enables or disables the components of those kinds on the object, or with `all` in its whole subtree.
void ToggleComponents(SceneObject& current, bool state, bool all, const std::vector<ComponentKind>& types);
void EnableComponents(SceneObject& current, const std::vector<ComponentKind>& types);
void DisableComponents(SceneObject& current, const std::vector<ComponentKind>& types);
void EnableAllComponents(SceneObject& current, const std::vector<ComponentKind>& types);
void DisableAllComponents(SceneObject& current, const std::vector<ComponentKind>& types);

// In world space, along the chosen axes.
void MoveTo(SceneObject& current, Vec3 location, bool useX = true, bool useY = true, bool useZ = true);
// "/A/B/C/"; "" for null.
std::string GetPath(Ref<const SceneObject> current);
Ref<SceneObject> GetParent(const SceneObject& current);
// At the end of the frame.
void Remove(SceneObject& current);
void Destroy(SceneObject& current);

bool IsTemplate(Ref<const SceneObject> current);
bool IsTemplateFile(Ref<const SceneObject> current);
bool InTemplateFile(Ref<const Component> current);

template <class T>
Ref<T> Add(SceneObject& current) {
    return current.AddComponent<T>();
}

// The object's own component, active or not.
template <class T>
Ref<T> GetChild(const SceneObject& current) {
    return current.GetComponent<T>();
}

// The object's own components; an inactive object has them only with `includeInactive`.
template <class T>
std::vector<Ref<T>> GetComponents(Ref<const SceneObject> current, bool includeInactive) {
    if (!current || !(includeInactive || current->ActiveInHierarchy())) return {};
    return current->GetComponents<T>();
}

template <class T>
Ref<T> GetComponent(Ref<const SceneObject> current, bool includeInactive) {
    const std::vector<Ref<T>> found = GetComponents<T>(current, includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <class T>
Ref<T> GetComponentInChildren(const SceneObject& current, bool includeInactive) {
    return current.GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> GetComponentInParent(Ref<const SceneObject> current, bool includeInactive) {
    return current ? current->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
bool HasComponent(Ref<const SceneObject> current, bool includeInactive) {
    return static_cast<bool>(GetComponent<T>(current, includeInactive));
}

template <class T>
bool Has(Ref<const SceneObject> current, bool includeInactive) {
    return HasComponent<T>(current, includeInactive);
}

// Destroys the first component of that kind, if any, at the end of the frame.
template <class T>
SceneObject& RemoveComponent(SceneObject& current) {
    if (const Ref<Component> found = GetChild<T>(current).template As<Component>()) found->Destroy();
    return current;
}

template <class T>
SceneObject& Remove(SceneObject& current) {
    return RemoveComponent<T>(current);
}

template <class T>
SceneObject& Destroy(SceneObject& current) {
    return RemoveComponent<T>(current);
}

}  // namespace SceneObjectExtensions

namespace LayerMaskExtension {

inline bool Contains(LayerMask current, int mask) {
    return current.Has(mask);
}

// The second mask's value is taken as a layer's number, not as a set.
inline bool Contains(LayerMask current, LayerMask mask) {
    return current.Has(static_cast<int>(mask.value));
}

}  // namespace LayerMaskExtension
}  // namespace Varnholt::Framework
