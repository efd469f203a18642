// Values whose type is known only at run time: taking them out, converting them, and wrapping them in lists.
#pragma once

#include <cmath>
#include <limits>

#include "core/reflection/type_of.h"
#include "util/text/culture.h"

namespace Varnholt::Framework::ConvertObject {

// Null gives T's default; a value of another type throws std::bad_cast.
template <class T>
T As(const AnyValue& current) {
    return Unbox<T>(current);
}

template <class T>
T TryAs(const AnyValue& current) {
    return TypeBuilding::Fits<T>(current) ? As<T>(current) : T();
}

using Core::Box;

template <class T>
AnyValue AsBox(T current) {
    return Box(std::move(current));
}

// The conversions below read and write text in the device's culture. They throw std::bad_cast where none exists,
// as from null to anything but text, and std::out_of_range for a number that does not fit.

// A fraction is rounded, halves to the even number.
int ToInt(const AnyValue& current);
std::int64_t ToLong(const AnyValue& current);
float ToFloat(const AnyValue& current);
double ToDouble(const AnyValue& current);
// A number other than 0, or the text "true" or "false" in any case.
bool ToBool(const AnyValue& current);
DateTime ToDateTime(const AnyValue& current);
Text ToText(const AnyValue& current);

// The value of a number, bool, character or enumeration.
long double NumberIn(const AnyValue& current);
bool HoldsText(const AnyValue& current);

template <class Number>
Number ToNumber(const AnyValue& current) {
    if (HoldsText(current)) return Culture::Parse<Number>(ToText(current));
    if constexpr (std::is_floating_point_v<Number>) {
        return static_cast<Number>(NumberIn(current));
    } else {
        using Limits = std::numeric_limits<Number>;
        const long double whole = std::nearbyint(NumberIn(current));
        if (!(whole >= Limits::min() && whole <= Limits::max())) throw std::out_of_range("The number does not fit");
        return static_cast<Number>(whole);
    }
}

template <class T>
T Convert(const AnyValue& current) {
    if constexpr (std::same_as<T, bool>) {
        return ToBool(current);
    } else if constexpr (std::is_arithmetic_v<T> && !TypeKinds::Character<T>) {
        return ToNumber<T>(current);
    } else if constexpr (std::same_as<T, DateTime>) {
        return ToDateTime(current);
    } else if constexpr (std::same_as<T, Text>) {
        return ToText(current);
    } else if constexpr (std::same_as<T, std::string>) {
        return ToUtf8(ToText(current));
    } else {
        if (!current && TypeKinds::ValueType<T>) throw std::bad_cast();
        return As<T>(current);
    }
}

// The value `amount` times; an empty list for a null one.
template <class T>
std::vector<T> AsList(const T& current, int amount = 1) {
    if constexpr (TypeKinds::Nullable<T> || std::same_as<T, AnyValue>) {
        if (!current) return {};
    }
    return std::vector<T>(std::max(amount, 0), current);
}

template <class T>
std::vector<T> AsArray(const T& current, int amount = 1) {
    return AsList(current, amount);
}

}  // namespace Varnholt::Framework::ConvertObject
