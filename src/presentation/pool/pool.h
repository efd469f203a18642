// Pools of objects from one template: Pool hands out the objects, PoolGeneric a component of them.
#pragma once

#include <boost/core/type_name.hpp>
#include <string>

#include "engine/base/log.h"
#include "presentation/pool/pool_base.h"

namespace Varnholt::Framework::Core {

class Pool : public PoolBase {
public:
    // Fill in the fields, then call Init or just ask for an object.
    Pool() = default;
    // Without a name the pool takes the template's.
    explicit Pool(const PoolTemplate& objectTemplate, Ref<SceneObject> objectsContainer = {});
    Pool(PoolTemplate objectTemplate, std::string name, Ref<SceneObject> objectsContainer = {});

    const PoolTemplate& Template() const { return objectTemplate; }

    Ref<SceneObject> GetPooledObject() override { return TakeObject(0); }
    template <class M>
    Ref<M> GetPooledComponent() {
        return ComponentOf<M>(GetPooledObject());
    }
    Ref<SceneObject> AddObjectToPool(bool state) { return AddObject(0, state); }

    PoolTemplate objectTemplate;

protected:
    template <class M>
    static Ref<M> ComponentOf(const Ref<SceneObject>& object) {
        return object ? object->GetComponent<M>() : Ref<M>();
    }

private:
    int TemplateCount() const override { return 1; }
    const PoolTemplate& TemplateAt(int /*index*/) const override { return objectTemplate; }
};

// The template must carry a T.
template <class T>
class PoolGeneric final : public Pool {
public:
    PoolGeneric() = default;
    explicit PoolGeneric(const PoolTemplate& source, Ref<SceneObject> container = {})
        : PoolGeneric(source, source.Name(), container) {}
    // Pool's own constructors would initialise before this class's check of the template can run.
    PoolGeneric(PoolTemplate source, std::string poolName, Ref<SceneObject> container = {}) {
        objectTemplate = std::move(source);
        name = std::move(poolName);
        objectsContainer = container;
        Init();
    }

    Ref<T> GetPooledComponent() { return ComponentOf<T>(GetPooledObject()); }
    Ref<T> AddObjectToPool(bool state) { return ComponentOf<T>(Pool::AddObjectToPool(state)); }

private:
    bool CheckTemplates() const override {
        if (!Pool::CheckTemplates()) return false;
        if (objectTemplate.Has<T>()) return true;
        Log::Error("[Pool] Pool initialization failed. The component {} is missing from the template of the pool '{}'.",
                   boost::core::type_name<T>(), name);
        return false;
    }
};

}  // namespace Varnholt::Framework::Core
