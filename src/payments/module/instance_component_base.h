// The payment module's two kinds of singleton.
#pragma once

#include "engine/base/statics.h"
#include "engine/scene/component.h"

// A component that outlives its scene. A second one destroys its whole object, so give each an object of its own.
template <class T>
class InstanceComponentBase : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

protected:
    virtual void OnInstanceCreated() {}

private:
    void OnCreate() final {
        if (Instance) return Object().Destroy();
        Instance = static_cast<T*>(this);
        Object().KeepAcrossLoads();
        OnInstanceCreated();
    }
};

// A plain object that is made on first use and lasts until shutdown.
template <class T>
class CSingleton {
public:
    static T& Instance() { return *_instance; }

private:
    static inline engine::Static<T> _instance;
};
