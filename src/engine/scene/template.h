// Templates: functions that build a tree of objects. The tree sleeps while it is built, so the builder can wire its
// components together, and wakes once it is whole: every OnCreate in the order added, then every OnEnable.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace engine {

// Makes its root with SceneObject::Create(name, parent), and returns that root or a component of it.
template <class T = SceneObject>
using Template = std::function<Ref<T>(SceneObject* parent)>;

// While one of these lives, new components sleep. They wake when the outermost scope ends.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

// Takes a Template, or any function of that shape.
template <class Builder>
auto Instantiate(const Builder& build, SceneObject* parent = nullptr) {
    const BuildScope scope;
    return build(parent);
}

}  // namespace engine
