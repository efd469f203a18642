// The base of components of which the loaded scenes hold one. Nothing registers itself: the first lookup searches.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

template <class T>
class GenericSingletonClass : public Component {
public:
    // Finds components on inactive objects too. Empty when there is none.
    static Ref<T> Instance() {
        if (!_instance) _instance = Scenes::FindFirst<T>(true);
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Varnholt::Framework::Core
