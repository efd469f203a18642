// The one line that gives a record its JSON form and an enum its names:
//   BOOST_DESCRIBE_STRUCT(Record, (Bases...), (fields...))             after the struct, in its namespace
//   BOOST_DESCRIBE_CLASS(Record, (Bases...), (public), (), (private))  inside the class
//   BOOST_DESCRIBE_ENUM(Enum, values...), BOOST_DESCRIBE_NESTED_ENUM   after the enum
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace engine {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E** tag) {
    boost_enum_descriptor_fn(tag);
};

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

// In the order they were described.
template <DescribedEnum E>
constexpr auto Enumerators() {
    return []<template <class...> class List, class... Each>(List<Each...>) {
        return std::array<Enumerator<E>, sizeof...(Each)>{Enumerator<E>{Each::value, Each::name}...};
    }(decltype(boost_enum_descriptor_fn(static_cast<E**>(nullptr))){});
}

// The number, for a value without a name.
template <DescribedEnum E>
std::string EnumName(E value) {
    for (const auto& each : Enumerators<E>()) {
        if (each.value == value) return std::string(each.name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& each : Enumerators<E>()) {
        if (each.name == name) return each.value;
    }
    return std::nullopt;
}

}  // namespace engine
