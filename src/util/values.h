// A read-only argument list that can be written in braces at the call or taken from a vector.
#pragma once

#include <initializer_list>
#include <vector>

#include "varnholt.h"

namespace Varnholt::Framework {

// Refers to its elements without owning them, so it is for parameters only.
template <class T>
class Values {
public:
    Values(std::initializer_list<T> values) : Values(values.begin(), values.size()) {}
    Values(const std::vector<T>& values) : Values(values.data(), values.size()) {}

    const T* begin() const { return first; }
    const T* end() const { return first + count; }
    bool empty() const { return count == 0; }

private:
    Values(const T* first, std::size_t count) : first(first), count(count) {}

    const T* first;
    std::size_t count;
};

}  // namespace Varnholt::Framework
