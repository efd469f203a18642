// What the collection functions store when they add "a new element".
#pragma once

#include <memory>

#include "varnholt.h"

namespace Varnholt::Framework {

// A default-constructed value; for a shared pointer a new object, not an absent one.
template <class T>
T NewElement() {
    if constexpr (requires { requires std::same_as<T, std::shared_ptr<typename T::element_type>>; }) {
        return std::make_shared<typename T::element_type>();
    } else {
        return T();
    }
}

}  // namespace Varnholt::Framework
