/*
 * Searches a scene subtree by predicate and changes layers, tags and component switches on what it
 * finds. The searches go through Where, which collects all matches before returning, so the
 * setters built on them modify objects only after the walk has ended. The Enable and Disable
 * functions are fixed forms of ToggleComponents. Paths and template checks can be extended through
 * the method lists declared in the header.
 */
#include "util/scene/scene_object_extensions.h"

#include <algorithm>

namespace Varnholt::Framework::SceneObjectExtensions {
namespace {

// The flags that tools leave on a stored template.
constexpr int kNotEditable = 8;
constexpr int kHiddenAndNotSaved = 61;

using Objects = std::vector<Ref<SceneObject>>;
using ObjectTest = std::function<bool(const SceneObject&)>;

// A parent is recorded before its children. An object that fails the test is still descended into,
// so matches below it are found.
void Collect(SceneObject& object, const ObjectTest& test, Objects& found) {
    if (test(object)) found.push_back(object);
    for (SceneObject* child : object.Children()) Collect(*child, test, found);
}

Objects Where(SceneObject& root, const ObjectTest& test) {
    Objects found;
    Collect(root, test, found);
    return found;
}

Objects Subtree(SceneObject& root) {
    return Where(root, [](const SceneObject&) { return true; });
}

// An empty list accepts nothing.
bool AnyAccepts(const std::vector<ObjectTest>& tests, const SceneObject& object) {
    return std::ranges::any_of(tests, [&](const ObjectTest& test) { return test(object); });
}

}  // namespace

bool IsActiveWithParents(Ref<const SceneObject> obj, int maxDepth) {
    if (!obj) return false;
    int level = 0;
    for (const SceneObject* step = obj.Get(); step; step = step->Parent()) {
        if (!step->ActiveSelf()) return false;
        // The limit is checked after the object itself, so a depth of 0 tests the object alone and
        // 1 adds its parent. A negative depth never equals the level, which counts up from 0, so
        // the walk goes on to the root.
        if (level++ == maxDepth) break;
    }
    return true;
}

// Only the object chain is examined; the component's own enabled switch plays no part.
bool IsActiveWithParents(Ref<const Component> mb, int maxDepth) {
    return mb && IsActiveWithParents(mb->Object(), maxDepth);
}

Objects GetByName(Ref<SceneObject> current, std::string_view name, bool includeInactive) {
    if (!current) return {};
    return Where(*current, [&](const SceneObject& object) {
        // Activity filters the results, not the walk: inactive objects are still searched through.
        return object.Name() == name && (includeInactive || object.ActiveInHierarchy());
    });
}

Objects GetByLayer(SceneObject& current, std::string_view search) {
    return Where(current,
                 [layer = Layers::FromName(search)](const SceneObject& object) { return object.Layer() == layer; });
}

Objects GetByTag(SceneObject& current, std::string_view search) {
    return Where(current, [&](const SceneObject& object) { return object.Tag() == search; });
}

void ReplaceLayer(SceneObject& current, std::string_view search, std::string_view replace) {
    // The matches are fixed before the first change. `replace` is looked up for each match, so it
    // is not looked up at all when nothing matches.
    for (const Ref<SceneObject>& object : GetByLayer(current, search)) SetLayer(*object, replace);
}

void ReplaceTag(SceneObject& current, std::string_view search, const std::string& replace) {
    for (const Ref<SceneObject>& object : GetByTag(current, search)) object->SetTag(replace);
}

void SetAllTags(SceneObject& current, const std::string& name) {
    for (const Ref<SceneObject>& object : Subtree(current)) object->SetTag(name);
}

void SetAllLayers(SceneObject& current, std::string_view name) {
    for (const Ref<SceneObject>& object : Subtree(current)) SetLayer(*object, name);
}

void SetLayer(SceneObject& current, std::string_view name) {
    current.SetLayer(Layers::FromName(name));
}

void ToggleComponents(SceneObject& current, bool state, bool all, const std::vector<ComponentKind>& types) {
    const auto components = all ? current.GetComponentsInChildren<Component>(true) : current.GetComponents<Component>();
    // The components are gathered once and scanned again for each kind. One that fits two kinds is
    // set twice to the same state, which does no more than once, and an empty list of kinds
    // changes nothing.
    for (const ComponentKind isOfKind : types) {
        for (const Ref<Component>& component : components) {
            if (component && isOfKind(*component)) component->SetEnabled(state);
        }
    }
}

void EnableComponents(SceneObject& current, const std::vector<ComponentKind>& types) {
    ToggleComponents(current, true, false, types);
}

void DisableComponents(SceneObject& current, const std::vector<ComponentKind>& types) {
    ToggleComponents(current, false, false, types);
}

void EnableAllComponents(SceneObject& current, const std::vector<ComponentKind>& types) {
    ToggleComponents(current, true, true, types);
}

void DisableAllComponents(SceneObject& current, const std::vector<ComponentKind>& types) {
    ToggleComponents(current, false, true, types);
}

void MoveTo(SceneObject& current, Vec3 location, bool useX, bool useY, bool useZ) {
    const Vec3 old = current.Position();
    // An axis that is not chosen keeps its old world coordinate: from (1, 2, 3) to (5, 6, 7)
    // without Y gives (5, 2, 7).
    current.SetPosition({useX ? location.x : old.x, useY ? location.y : old.y, useZ ? location.z : old.z});
}

std::string GetPath(Ref<const SceneObject> current) {
    if (!current) return {};
    std::string path = current->Name();
    // Each method receives the object, not the name so far, so results replace one another instead
    // of adding up. Ancestors keep their plain names: C under A/B, renamed to X, gives "/A/B/X/".
    for (const auto& rename : GetPathMethods) path = rename(*current);
    for (const SceneObject* above = current->Parent(); above; above = above->Parent())
        path = above->Name() + "/" + path;
    return "/" + path + "/";
}

Ref<SceneObject> GetParent(const SceneObject& current) {
    return current.Parent();
}

void Remove(SceneObject& current) {
    current.Destroy();
}

void Destroy(SceneObject& current) {
    current.Destroy();
}

// With no registered tests, no object counts as a template.
bool IsTemplate(Ref<const SceneObject> current) {
    return current && AnyAccepts(IsTemplateMethods, *current);
}

bool IsTemplateFile(Ref<const SceneObject> current) {
    if (!current) return false;
    // The flags must equal one of the two values as a whole; any other combination is left to the
    // registered tests.
    return current->Flags() == kNotEditable || current->Flags() == kHiddenAndNotSaved ||
           AnyAccepts(IsTemplateFileMethods, *current);
}

bool InTemplateFile(Ref<const Component> current) {
    return current && IsTemplateFile(current->Object());
}

}  // namespace Varnholt::Framework::SceneObjectExtensions
