// The questions of TypeExtensions asked of a value, and access by key to a collection of unknown type.
// A value is any C++ value or an AnyValue. Where its type is needed, null throws std::invalid_argument.
#pragma once

#include "util/reflection/type_extensions.h"

namespace Varnholt::Framework::ObjectExtensions {

// Asked first by GetByKey and SetByKey; the first answer that is not null counts.
inline std::vector<std::function<AnyValue(const AnyValue& current, const AnyValue& key)>> GetByKeyMethods;
inline std::vector<std::function<AnyValue(const AnyValue& current, const AnyValue& key, const AnyValue& value)>>
    SetByKeyMethods;

// The value's run-time type; a Type stands for itself.
const Type& AsType(const auto& current) {
    const AnyValue object = Refer(current);
    const Type* type = Peek<const Type>(object);
    return type ? *type : object.GetType();
}

template <auto question>
struct AskedOfType {
    auto operator()(const auto& current) const { return question(AsType(current)); }
};

inline constexpr AskedOfType<TypeExtensions::IsStatic> IsStatic;
inline constexpr AskedOfType<TypeExtensions::IsKeyType> IsKeyType;
inline constexpr AskedOfType<TypeExtensions::IsGeneric> IsGeneric;
inline constexpr AskedOfType<TypeExtensions::IsList> IsList;
inline constexpr AskedOfType<TypeExtensions::IsDictionary> IsDictionary;
inline constexpr AskedOfType<TypeExtensions::IsString> IsString;
inline constexpr AskedOfType<TypeExtensions::IsInt> IsInt;
inline constexpr AskedOfType<TypeExtensions::IsFloat> IsFloat;
inline constexpr AskedOfType<TypeExtensions::IsSimple> IsSimple;
inline constexpr AskedOfType<TypeExtensions::IsComplex> IsComplex;
inline constexpr AskedOfType<TypeExtensions::IsTuple> IsTuple;
inline constexpr AskedOfType<TypeExtensions::IsCollection> IsCollection;
inline constexpr AskedOfType<TypeExtensions::IsClass> IsClass;
inline constexpr AskedOfType<TypeExtensions::GetTypeName> GetTypeName;

bool IsEnum(const auto& current) {
    return AsType(current).DerivesFrom(TypeOf<EnumBase>());
}

bool IsArray(const auto& current) {
    return AsType(current).isArray;
}

// An empty pointer, optional, function or AnyValue, or a Ref whose target is gone.
template <class T>
bool IsNull(const T& current) {
    if constexpr (TypeKinds::Nullable<T> || std::same_as<T, AnyValue>) {
        return !current;
    } else if constexpr (TypeKinds::Callable<T> && requires { !current; }) {
        return !current;
    } else {
        return std::is_null_pointer_v<T>;
    }
}

bool Exists(const auto& current) {
    return !IsNull(current);
}

bool IsSet(const auto& current) {
    return !IsNull(current);
}

bool IsValueType(const auto& current) {
    return Exists(current) && Refer(current).GetType().isValueType;
}

bool IsValueTuple(const auto& current) {
    return Exists(current) && TypeExtensions::IsValueTuple(Refer(current).GetType());
}

bool IsNumber(const auto& current) {
    return Exists(current) && Refer(current).GetType().isNumber;
}

template <class T>
T Default(const T&) {
    return T();
}

template <class T>
bool IsDefault(const T& current) {
    return current == T();
}

AnyValue GetDefault(const auto& current) {
    return IsNull(current) ? AnyValue() : TypeExtensions::GetDefault(Refer(current).GetType());
}

bool IsDefaultValue(const auto& current) {
    return Refer(current) == GetDefault(current);
}

// Null, empty text, or a list or array without elements.
bool IsEmpty(const AnyValue& current);

bool IsEmpty(const auto& current) {
    return IsEmpty(Refer(current));
}

template <class T>
bool Is(const auto& current) {
    return Exists(current) && TypeExtensions::Is(AsType(current), TypeOf<T>());
}

bool Is(const auto& current, const Type& value) {
    return TypeExtensions::Is(AsType(current), value);
}

template <class... T>
bool IsAny(const auto& current) {
    return (Is<T>(current) || ...);
}

AnyValue ValueOr(const auto& current, const auto& other) {
    return IsNull(current) ? Box(other) : Box(current);
}

// A dictionary's entry or a list's element; null for a missing entry, a null key or any other kind of value.
AnyValue GetByKey(const AnyValue& current, const AnyValue& key);

AnyValue GetByKey(const auto& current, const auto& key) {
    return GetByKey(Refer(current), Refer(key));
}

// Writes a dictionary's entry or a list's element in place and returns the collection.
AnyValue SetByKey(const AnyValue& current, const AnyValue& key, const AnyValue& value);

template <class Collection, class T, class U>
requires(!std::is_const_v<Collection> || std::same_as<Collection, const AnyValue>) AnyValue
    SetByKey(Collection& current, const T& key, const U& value) {
    return SetByKey(Refer(current), Box(key), Box(value));
}

// A new object of the value's run-time type, or a new T for null.
template <class T>
AnyValue Instance(const T& current) {
    return TypeExtensions::Instance(IsNull(current) ? TypeBuilding::HeldType<T>() : Refer(current).GetType());
}

}  // namespace Varnholt::Framework::ObjectExtensions
