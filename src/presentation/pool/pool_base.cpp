/*
 * Keeps objects for reuse, one list to a template, and finds a free one by its being switched off,
 * so no record of the used ones is needed. Requests for objects pass through EnsureInited, which
 * runs Init again until it has succeeded once. Init checks the name and the templates, sizes the
 * lists and registers the pool with PoolManager. TakeObject wakes a free object or falls back on
 * AddObject, which builds one and appends it.
 */
#include "presentation/pool/pool_base.h"

#include <algorithm>

#include "engine/base/log.h"
#include "presentation/pool/pool_manager.h"

namespace Varnholt::Framework::Core {

PoolBase::PoolBase(std::string name, Ref<SceneObject> objectsContainer)
    : objectsContainer(objectsContainer), name(std::move(name)) {}

void PoolBase::Init() {
    // Without the test of inited, a second call would find the pool's own name registered and
    // report it as a duplicate.
    if (inited || !CheckName() || !CheckTemplates()) return;
    pooledObjects.resize(TemplateCount());
    PoolManager::AddPool(this);
    inited = true;
}

void PoolBase::CreatePoolObjects(int count) {
    if (!EnsureInited()) return;
    // Objects in use count as well: a list of 3 gets 2 more for a count of 5, and none for a count
    // of 3.
    for (int index = 0; index < std::ssize(pooledObjects); ++index) {
        while (std::ssize(pooledObjects[index]) < count) AddObject(index, false);
    }
}

void PoolBase::ReturnToPoolEverything(bool resetParent) {
    const Ref<SceneObject> home = objectsContainer ? objectsContainer : PoolManager::DefaultContainer();
    // A copy, because an object that is switched off may take another from this pool.
    for (const auto& list : std::vector(pooledObjects)) {
        for (const Ref<SceneObject>& object : list) {
            if (!object) continue;
            if (resetParent) object->SetParent(home.Get());
            // This alone makes the object free for TakeObject; it never leaves its list.
            object->SetActive(false);
        }
    }
}

void PoolBase::Clear() {
    for (auto& list : pooledObjects) {
        for (const Ref<SceneObject>& object : list) {
            if (object) object->Destroy();
        }
        // The emptied list stays in place for its template, so the pool can fill again without
        // another Init.
        list.clear();
    }
}

Ref<SceneObject> PoolBase::TakeObject(int templateIndex) {
    if (!EnsureInited() || !HasTemplate(templateIndex)) return {};

    const auto& list = pooledObjects.at(templateIndex);
    for (Ref<SceneObject> object : list) {  // a copy: waking the object may grow the list
        if (!object) {
            Log::Error(
                "[Pool]: A pooled object ({0}) was destroyed externally. This may indicate that an object was not "
                "properly returned to the pool, or its parent object was destroyed. Please review your object "
                "management logic to prevent unintended object destruction.",
                name);
        } else if (!object->ActiveSelf()) {
            object->SetActive(true);
            // Leaves the loop at once, because waking the object may have grown the list and made
            // the loop's iterators invalid.
            return object;
        }
    }
    // The cap binds here and not in AddObject, so CreatePoolObjects and direct additions may go
    // beyond it.
    if (capSize && std::ssize(list) >= maxSize) return {};
    return AddObject(templateIndex, true);
}

Ref<SceneObject> PoolBase::AddObject(int templateIndex, bool state) {
    if (!EnsureInited() || !HasTemplate(templateIndex)) return {};

    auto& list = pooledObjects.at(templateIndex);
    const BuildScope scope;  // so that it wakes with its name, and as a member of the pool
    SceneObject& object = TemplateAt(templateIndex).Create(PoolManager::GetContainer(objectsContainer).Get(), state);
    // The size is read before the append, so numbers start at 0 in the list of each template.
    object.SetName(PoolManager::FormatName(name, static_cast<int>(list.size())));
    list.emplace_back(object);
    return object;
}

bool PoolBase::CheckTemplates() const {
    for (int index = 0; index < TemplateCount(); ++index) {
        if (TemplateAt(index)) continue;
        Log::Error("[Pool] Pool initialization failed. No template is attached to the pool '{}'.", name);
        return false;
    }
    return true;
}

// The templates may have been changed since the lists were made.
bool PoolBase::HasTemplate(int index) const {
    // The smaller number counts: with 2 lists from Init and 3 templates now, index 2 is refused,
    // as it has no list.
    return HasTemplate(index, std::min<int>(TemplateCount(), static_cast<int>(pooledObjects.size())));
}

bool PoolBase::HasTemplate(int index, int count) const {
    if (index >= 0 && index < count) return true;
    Log::Error("[Pool] The pool '{}' has no template {}: it has {}.", name, index, count);
    return false;
}

bool PoolBase::EnsureInited() {
    Init();
    // Init returns nothing, so the flag is what tells whether it worked.
    return inited;
}

bool PoolBase::CheckName() const {
    if (name.empty()) {
        Log::Error(
            "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' field "
            "is not empty before proceeding.");
        return false;
    }
    if (PoolManager::HasPool(name)) {
        Log::Error(
            "[Pool]: Pool initialization failed. A pool with the name '{0}' already exists in the PoolManager. Please "
            "use a unique name for each pool to avoid conflicts.",
            name);
        return false;
    }
    return true;
}

}  // namespace Varnholt::Framework::Core
