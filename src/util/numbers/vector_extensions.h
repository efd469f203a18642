// Copies of the engine's vectors with some components replaced: With(position, {}, 9) changes only y.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "varnholt.h"

namespace Varnholt::Framework::VectorExtensions {

template <class T>
using Replacement = std::optional<std::type_identity_t<T>>;

template <class T>
glm::vec<2, T> With(glm::vec<2, T> v, Replacement<T> x = {}, Replacement<T> y = {}) {
    return {x.value_or(v.x), y.value_or(v.y)};
}

template <class T>
glm::vec<3, T> With(glm::vec<3, T> v, Replacement<T> x = {}, Replacement<T> y = {}, Replacement<T> z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

}  // namespace Varnholt::Framework::VectorExtensions
