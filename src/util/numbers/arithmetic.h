// Arithmetic that is defined for every input: ints wrap in two's complement, floats follow IEEE 754.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include "varnholt.h"

namespace Varnholt::Framework::Arithmetic {

template <class T>
concept Number = std::same_as<T, int> || std::floating_point<T>;

// The type to compute in: unsigned for int, whose own overflow is undefined.
template <Number T>
using Wrapping = std::conditional_t<std::same_as<T, int>, unsigned, T>;

template <Number T>
T Sum(T a, T b) {
    return static_cast<T>(static_cast<Wrapping<T>>(a) + static_cast<Wrapping<T>>(b));
}

template <Number T>
T Difference(T a, T b) {
    return static_cast<T>(static_cast<Wrapping<T>>(a) - static_cast<Wrapping<T>>(b));
}

template <Number T>
T Product(T a, T b) {
    return static_cast<T>(static_cast<Wrapping<T>>(a) * static_cast<Wrapping<T>>(b));
}

template <Number T>
T Negative(T a) {
    return static_cast<T>(-static_cast<Wrapping<T>>(a));
}

// An int divided by 0 gives 0.
template <Number T>
T Quotient(T a, T b) {
    if constexpr (std::integral<T>) {
        if (b == 0) return 0;
        if (b == -1) return Negative(a);
    }
    return a / b;
}

// Has the sign of `a`. An int divided by 0 is its own remainder.
template <Number T>
T Remainder(T a, T b) {
    if constexpr (std::integral<T>) {
        return Difference(a, Product(Quotient(a, b), b));
    } else {
        return std::fmod(a, b);
    }
}

// Towards zero; a value beyond an int's range gives the nearest int, and not-a-number 0.
inline int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace Varnholt::Framework::Arithmetic
