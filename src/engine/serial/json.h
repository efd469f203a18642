// Records to and from JSON. A record's header needs only describe.h; include this where the conversion happens.
//
// Fields are written in the order described, a base's first. Reading overwrites the fields that are present, leaves
// the others as they are and ignores members it does not know. Supported: bool, numbers, strings, enums (written as
// numbers, read as number or name), vectors, arrays, maps, optionals, smart pointers, Json, vectors of the maths
// library and colours (written as objects, also read from lists and "#RRGGBB" or "#RRGGBBAA").
// Any other form is two functions beside the type, which then win over its description:
//   Json WriteJson(const Shape& shape);
//   void ReadJson(const JsonReader& in, Shape& shape);
// For a polymorphic field, give them the pointer type (std::shared_ptr<Shape>).
#pragma once

#include <limits>
#include <memory>

#include <boost/describe/members.hpp>

#include "engine/serial/describe.h"
#include "engine/serial/json_value.h"

namespace engine {

struct Color;

enum class JsonMode {
    Strict,
    // For what servers send: names match in any case, and numbers, truth values and texts stand in for each other.
    Lenient,
};

// A value being read, and the way to it for error messages. Null leaves a field as it is, or empties an optional.
class JsonReader {
public:
    explicit JsonReader(const Json& json, JsonMode mode = JsonMode::Strict, std::string_view name = {})
        : json(json), mode(mode), name(name) {}

    const Json& Value() const { return json; }

    // These refer to this reader and must not outlive it. A missing member reads as null.
    JsonReader Member(std::string_view memberName) const;
    JsonReader Member(const Json::Member& member) const;
    JsonReader Item(std::size_t itemIndex) const;
    bool Has(std::string_view memberName) const { return Find(memberName) != nullptr; }

    template <class T>
    void Read(T& value) const;
    // The described fields alone, for a ReadJson that adds to them.
    template <class T>
    void ReadFields(T& record) const;
    template <class T>
    void ReadMember(std::string_view memberName, T& value) const {
        if (Has(memberName)) Member(memberName).Read(value);
    }

    // Throws JsonError: "lives.prices[2]: PROBLEM".
    [[noreturn]] void Fail(std::string_view problem) const;
    void ExpectObject() const;
    void ExpectArray() const;

private:
    const Json* Find(std::string_view memberName) const;
    std::string Path() const;
    template <class T>
    T Convert(T (Json::*as)() const) const;

    bool Bool() const;
    std::int64_t Signed(std::int64_t lowest, std::int64_t highest) const;
    std::uint64_t Unsigned(std::uint64_t highest) const;
    double Real(double highest) const;
    std::string Text() const;
    JsonReader Coordinate(std::size_t axis, std::size_t count) const;

    template <class T>
    void ReadPresent(T& value) const;
    template <class E>
    void ReadEnum(E& value) const;
    template <class T>
    void ReadList(T& list) const;
    template <class T>
    void ReadMap(T& map) const;

    const Json& json;
    JsonMode mode;
    std::string_view name;
    const JsonReader* parent = nullptr;
    std::optional<std::size_t> index;
};

Json WriteJson(const Color& color);
void ReadJson(const JsonReader& in, Color& color);

template <class T>
Json ToJsonValue(const T& value);

namespace json_detail {

template <class T>
concept Nullable = requires(T holder) {
    *holder;
    holder.reset();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
    list.begin();
};
template <class T>
concept MathVector = requires(T vector) {
    T::length();
    vector.x;
};

inline constexpr std::array<std::string_view, 4> kAxisNames{"x", "y", "z", "w"};

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

}  // namespace json_detail

// The described fields alone, for a WriteJson that adds to them.
template <class T>
Json WriteFields(const T& record) {
    Json object = Json::Object();
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (object.Set(Field::name, ToJsonValue(record.*Field::pointer)), ...);
    }(json_detail::Fields<T>{});
    return object;
}

template <class T>
Json ToJsonValue(const T& value) {
    using namespace json_detail;
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (Nullable<T>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (MathVector<T>) {
        Json object;
        for (int axis = 0; axis < T::length(); ++axis) object.Set(kAxisNames[axis], value[axis]);
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value) {
            const Json name = ToJsonValue(key);
            object.Set(name.IsText() ? name.AsText() : name.ToString(), ToJsonValue(item));
        }
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::Array();
        for (const auto& item : value) array.Append(ToJsonValue<typename T::value_type>(item));
        return array;
    } else {
        return WriteFields(value);
    }
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    return ToJsonValue(value).ToString(style);
}

// These three throw JsonError.
template <class T>
T FromJsonValue(const Json& json, JsonMode mode = JsonMode::Strict) {
    T value{};
    JsonReader(json, mode).Read(value);
    return value;
}

template <class T>
T FromJson(std::string_view text, JsonMode mode = JsonMode::Strict) {
    return FromJsonValue<T>(Json::Parse(text), mode);
}

// After a failure, the fields before the faulty one have been overwritten.
template <class T>
void FromJsonOverwrite(std::string_view text, T& value, JsonMode mode = JsonMode::Strict) {
    JsonReader(Json::Parse(text), mode).Read(value);
}

template <class T>
void JsonReader::Read(T& value) const {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if (!json.IsNull()) {
        ReadPresent(value);
    } else if constexpr (json_detail::Nullable<T>) {
        value.reset();
    }
}

template <class T>
void JsonReader::ReadPresent(T& value) const {
    using namespace json_detail;
    using Limits = std::numeric_limits<std::conditional_t<std::is_arithmetic_v<T>, T, int>>;
    if constexpr (requires { ReadJson(*this, value); }) {
        ReadJson(*this, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = Bool();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(Real(Limits::max()));
    } else if constexpr (std::is_unsigned_v<T>) {
        value = static_cast<T>(Unsigned(Limits::max()));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(Signed(Limits::min(), Limits::max()));
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = Text();
    } else if constexpr (requires { value.emplace(); } && Nullable<T>) {
        Read(value.emplace());
    } else if constexpr (Nullable<T>) {
        value = std::make_unique<typename T::element_type>();
        Read(*value);
    } else if constexpr (MathVector<T>) {
        for (int axis = 0; axis < T::length(); ++axis) Coordinate(axis, T::length()).Read(value[axis]);
    } else if constexpr (Map<T>) {
        ReadMap(value);
    } else if constexpr (List<T>) {
        ReadList(value);
    } else {
        ReadFields(value);
    }
}

template <class T>
void JsonReader::ReadFields(T& record) const {
    ExpectObject();
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (ReadMember(Field::name, record.*Field::pointer), ...);
    }(json_detail::Fields<T>{});
}

template <class E>
void JsonReader::ReadEnum(E& value) const {
    if constexpr (DescribedEnum<E>) {
        if (const std::optional<E> named = json.IsText() ? ParseEnum<E>(json.AsText()) : std::nullopt) {
            value = *named;
            return;
        }
        if (json.IsText() && mode == JsonMode::Strict) Fail("\"" + json.AsText() + "\" is not one of its values");
    }
    std::underlying_type_t<E> number{};
    Read(number);
    value = static_cast<E>(number);
}

template <class T>
void JsonReader::ReadList(T& list) const {
    ExpectArray();
    if constexpr (requires { list.clear(); }) {
        list.clear();
        for (std::size_t i = 0; i < json.Size(); ++i) {
            typename T::value_type item{};
            Item(i).Read(item);
            list.insert(list.end(), std::move(item));
        }
    } else {
        if (json.Size() > list.size()) Fail("the list is too long");
        for (std::size_t i = 0; i < json.Size(); ++i) Item(i).Read(list[i]);
    }
}

template <class T>
void JsonReader::ReadMap(T& map) const {
    ExpectObject();
    map.clear();
    for (const Json::Member& member : json.Members()) {
        const Json keyText(member.name);
        JsonReader keyReader(keyText, JsonMode::Lenient, member.name);
        keyReader.parent = this;
        typename T::key_type key{};
        keyReader.Read(key);
        Member(member).Read(map[key]);
    }
}

}  // namespace engine
