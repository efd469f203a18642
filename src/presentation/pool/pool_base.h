// What all object pools share. An object is in use while it is switched on: switching it off returns it.
// A pool is registered under its name from Init until it is destroyed, by PoolManager::DestroyPool or as a C++ object.
#pragma once

#include <string>
#include <vector>

#include "presentation/pool/pool_template.h"

namespace Varnholt::Framework::Core {

class IPool : public Tracked {
public:
    virtual const std::string& Name() const = 0;
    // Registers the pool. A failure is logged, and tried again at the next request.
    virtual void Init() = 0;
    // A free or new object, switched on; empty when the pool is full or could not be initialised.
    virtual Ref<SceneObject> GetPooledObject() = 0;
    // Makes spare objects until the pool holds this many.
    virtual void CreatePoolObjects(int count) = 0;
    virtual void ReturnToPoolEverything(bool resetParent = false) = 0;
    // Destroys the objects; the pool stays registered.
    virtual void Clear() = 0;
};

// Keeps one list of objects for each template.
class PoolBase : public IPool {
public:
    PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    const std::string& Name() const override { return name; }
    int MaxSize() const { return maxSize; }
    bool CapSize() const { return capSize; }
    Ref<SceneObject> ObjectsContainer() const { return objectsContainer; }

    void Init() override;
    void CreatePoolObjects(int count) override;
    void ReturnToPoolEverything(bool resetParent = false) override;
    void Clear() override;

    Ref<SceneObject> objectsContainer;  // without one, the objects are roots of the scene
    std::string name;
    bool capSize = false;
    int maxSize = 10;  // of each list, when capped

protected:
    PoolBase(std::string name, Ref<SceneObject> objectsContainer);

    Ref<SceneObject> TakeObject(int templateIndex);
    Ref<SceneObject> AddObject(int templateIndex, bool state);

    virtual int TemplateCount() const = 0;
    virtual const PoolTemplate& TemplateAt(int index) const = 0;
    // Logs what is wrong with them.
    virtual bool CheckTemplates() const;
    // Logs an index that is not below `count`, or negative.
    bool HasTemplate(int index, int count) const;

private:
    bool EnsureInited();
    // Of those that have a list of objects.
    bool HasTemplate(int index) const;
    bool CheckName() const;

    std::vector<std::vector<Ref<SceneObject>>> pooledObjects;
    bool inited = false;
};

}  // namespace Varnholt::Framework::Core
