// Tuples of ints or floats as small vectors. Where a second operand is asked for, it is a tuple of the same
// length or one number for every component; an int meets a float as a float.
#pragma once

#include <tuple>

#include "util/numbers/float_extension.h"

namespace Varnholt::Framework::TupleExtensions {

template <class T>
using Pair = std::tuple<T, T>;
using Float3 = std::tuple<float, float, float>;
using Float4 = std::tuple<float, float, float, float>;

namespace detail {

// PerComponent also uses the return type for index 0 to find the common type, so a tuple passed as
// a later operand should have components of one type.
template <std::size_t index, class Operand>
auto ComponentOf(const Operand& operand) {
    if constexpr (Arithmetic::Number<Operand>) {
        return operand;
    } else {
        return std::get<index>(operand);
    }
}

// The tuple of `function`'s results, called with the operands' components in their common type.
template <class Function, Arithmetic::Number... T, class... Operand>
auto PerComponent(Function function, const std::tuple<T...>& first, const Operand&... others) {
    using Common = std::common_type_t<T..., decltype(ComponentOf<0>(others))...>;
    // The index travels as an argument's type, which lets the lambda deduce it as a compile-time
    // constant for std::get.
    const auto call = [&]<std::size_t index>(std::integral_constant<std::size_t, index>) {
        // A pair of ints with 0.5f reaches the function as floats, so the fraction is not lost
        // before the calculation.
        return function(static_cast<Common>(std::get<index>(first)),
                        static_cast<Common>(ComponentOf<index>(others))...);
    };
    // The length comes from `first`. The calls may run in any order, so `function` must not depend
    // on going from left to right.
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return std::tuple(call(std::integral_constant<std::size_t, index>())...);
    }
    (std::index_sequence_for<T...>());
}

}  // namespace detail

template <class Tuple>
Tuple SetValue(const Tuple& current, float value) {
    // The results are floats, and converting them to Tuple drops the fraction for ints: 2.7 sets
    // int components to 2.
    return detail::PerComponent([](float, float replacement) { return replacement; }, current, value);
}

inline Pair<float> ToFloat(const Pair<int>& current) {
    // The tuple converts each component; ints beyond 2^24 may be rounded.
    return current;
}

inline Pair<int> ToInt(const Pair<float>& current) {
    return detail::PerComponent(Arithmetic::Truncate, current);
}

// The result has the operands' common type, so an int pair plus a float gives a float pair.
auto AddAmount(const auto& current, const auto& valueB) {
    return detail::PerComponent([](auto a, auto b) { return Arithmetic::Sum(a, b); }, current, valueB);
}

auto Subtract(const auto& current, const auto& valueB) {
    return detail::PerComponent([](auto a, auto b) { return Arithmetic::Difference(a, b); }, current, valueB);
}

auto Scale(const auto& current, const auto& multiplier) {
    return detail::PerComponent([](auto a, auto b) { return Arithmetic::Product(a, b); }, current, multiplier);
}

// An int pair times a float goes to the overload below, because a function that is no template
// wins between equal matches.
auto Multiply(const auto& current, const auto& valueB) {
    return Scale(current, valueB);
}

// Unlike Scale, this keeps the components ints.
inline Pair<int> Multiply(const Pair<int>& current, float valueB) {
    // (3, 5) by 0.5f is (1.5, 2.5) as floats and (1, 2) as ints. Calling Multiply here instead of
    // Scale would select this same overload and recurse.
    return ToInt(Scale(current, valueB));
}

auto Divide(const auto& current, const auto& valueB) {
    return detail::PerComponent([](auto a, auto b) { return Arithmetic::Quotient(a, b); }, current, valueB);
}

template <class Tuple>
Tuple Modulo(const Tuple& current, const Tuple& valueB) {
    // Remainders stay as they come, without the sign adjustment that IntExtensions::Modulus makes.
    return detail::PerComponent([](auto a, auto b) { return Arithmetic::Remainder(a, b); }, current, valueB);
}

template <class Tuple>
Tuple Negate(const Tuple& current) {
    return detail::PerComponent([](auto a) { return Arithmetic::Negative(a); }, current);
}

template <class Tuple>
Tuple Clamp(const Tuple& current, const Tuple& minimum, const Tuple& maximum) {
    // Component 0 selects the instantiation, so this suits tuples whose components share one type.
    return detail::PerComponent(NumberFunctions::Clamp<std::tuple_element_t<0, Tuple>>, current, minimum, maximum);
}

template <class Tuple>
Tuple MoveTowards(const Tuple& current, const Tuple& target, const Tuple& by) {
    // Each component stops at its own target: (0, 0) towards (10, 1) by (3, 3) gives (3, 1).
    return detail::PerComponent(NumberFunctions::MoveTowards<std::tuple_element_t<0, Tuple>>, current, target, by);
}

template <class Tuple>
bool Within(const Tuple& current, const Tuple& minimum, const Tuple& maximum) {
    const auto inside =
        detail::PerComponent(NumberFunctions::Between<std::tuple_element_t<0, Tuple>>, current, minimum, maximum);
    // `inside` holds one bool per component, and a single false one decides: (5, 11) is not within
    // (0, 0) and (10, 10).
    return std::apply([](auto... component) { return (component && ...); }, inside);
}

template <class Tuple>
bool Equals(const Tuple& current, const Tuple& valueB) {
    // Floats must match exactly, and a not-a-number component makes the tuples unequal.
    return current == valueB;
}

inline float Dot(const Float3& current, const Float3& other) {
    const auto [x, y, z] = Multiply(current, other);
    return (x + y) + z;
}

inline Float3 Cross(const Float3& current, const Float3& other) {
    const auto [x, y, z] = current;
    const auto [otherX, otherY, otherZ] = other;
    // The order of operands sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping
    // them gives -1 for the last component.
    return {y * otherZ - z * otherY, z * otherX - x * otherZ, x * otherY - y * otherX};
}

inline Float4 AddDimension(const Float3& current) {
    return std::tuple_cat(current, std::tuple(0.0f));
}

template <class T>
T LengthSquare(const Pair<T>& current) {
    // For ints the sum must fit an int, which holds for components up to 32767 in size. The
    // length, distance and normalizing functions share this limit.
    const auto [x, y] = Multiply(current, current);
    return Arithmetic::Sum(x, y);
}

// Truncated for ints.
template <class T>
T Length(const Pair<T>& current) {
    const auto length = std::sqrt(LengthSquare(current));
    // An int pair (2, 2) has length 2.83 and returns 2.
    return std::integral<T> ? static_cast<T>(Arithmetic::Truncate(length)) : static_cast<T>(length);
}

// Approximate, and so never quite 0 for floats; rounded for ints.
template <class T>
T LengthFast(const Pair<T>& current) {
    const float length = 1 / FloatExtension::InverseSquare(static_cast<float>(LengthSquare(current)));
    // Rounding absorbs the error of the estimate: (2, 0) comes out near 2.003 and gives 2. It also
    // makes (2, 2) give 3, where Length gives 2.
    return std::integral<T> ? static_cast<T>(Arithmetic::Truncate(FloatExtension::Round(length)))
                            : static_cast<T>(length);
}

template <class T>
T Distance(const Pair<T>& current, const Pair<T>& valueB) {
    return NumberFunctions::Abs(Length(Subtract(valueB, current)));
}

template <class T>
T DistanceFast(const Pair<T>& current, const Pair<T>& valueB) {
    return NumberFunctions::Abs(LengthFast(Subtract(valueB, current)));
}

// Ints divide as ints, so only a pair along an axis keeps a component.
template <class T>
Pair<T> Normalize(const Pair<T>& current) {
    const T length = Length(current);
    // The test keeps a zero pair from being divided by 0. As ints, (3, 4) becomes (0, 0), while
    // (1, 1), whose length truncates to 1, stays as it is.
    return length > 0 ? Divide(current, length) : current;
}

template <class T>
Pair<T> NormalizeFast(const Pair<T>& current) {
    const T length = LengthFast(current);
    // A zero pair of floats gets a tiny positive length here and is divided, which still gives
    // zeros; a zero pair of ints is returned as it came.
    return length > 0 ? Divide(current, length) : current;
}

// `time` is clamped to [0, 1].
template <class T>
Pair<T> Lerp(const Pair<T>& current, const Pair<T>& target, float time) {
    // Scale keeps the offset in floats; Multiply would cut an int pair's offset to ints before the
    // addition. From (10, 0) to (5, 0) at 0.5 the point is 7.5, cut to 7 only at the end.
    const Pair<float> point = AddAmount(current, Scale(Subtract(target, current), FloatExtension::Saturate(time)));
    if constexpr (std::integral<T>) {
        return ToInt(point);
    } else {
        return point;
    }
}

// Six bits for each fraction; FloatExtension::Unpack reverses it.
inline float Pack(const Float4& current) {
    const auto [x, y, z, w] = current;
    // `x` takes the highest field. A component of 1 is stored as 63 and one of 0.5 as 31; each
    // must lie in [0, 1].
    return FloatArrayExtension::Pack({x, y, z, w});
}

}  // namespace Varnholt::Framework::TupleExtensions
