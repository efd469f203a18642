// The object that a transform or rectangle tween moves. Pass the object, one of its components, or a Ref to either.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

struct TweenTarget {
    TweenTarget(SceneObject& object) : object(object) {}
    TweenTarget(const Component& component) : object(component.Object()) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

    SceneObject& object;
};

}  // namespace Varnholt::Framework::Core
