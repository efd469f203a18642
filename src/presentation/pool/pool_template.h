// The template of a pool's objects. It is made from any Template<T>, and yields the object that carries the T.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class PoolTemplate {
public:
    PoolTemplate() = default;
    template <class Builder>
    requires std::is_invocable_v<Builder, SceneObject*> PoolTemplate(Builder builder) {
        std::function<std::invoke_result_t<Builder, SceneObject*>(SceneObject*)> typed(std::move(builder));
        if (typed) build = [typed](SceneObject* parent) { return ObjectOf(*typed(parent)); };
    }

    explicit operator bool() const { return static_cast<bool>(build); }

    // An object that is made switched off doesn't wake until it is first switched on.
    SceneObject& Create(SceneObject* parent, bool active) const;

    // A template is a function, so these two build a sample, which never wakes, and look at that.
    std::string Name() const;
    template <class T>
    bool Has() const {
        bool found = false;
        Inspect([&found](const SceneObject& sample) { found = static_cast<bool>(sample.GetComponent<T>()); });
        return found;
    }

private:
    static Ref<SceneObject> ObjectOf(SceneObject& object) { return object; }
    static Ref<SceneObject> ObjectOf(const Component& component) { return component.Object(); }
    void Inspect(const std::function<void(const SceneObject&)>& look) const;

    Template<> build;
};

}  // namespace Varnholt::Framework::Core
