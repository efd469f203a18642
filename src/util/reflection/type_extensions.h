// Questions about a run-time Type, its names, and instances made from it. Main thread only.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/reflection/type_of.h"
#include "util/values.h"

namespace Varnholt::Framework::TypeExtensions {

// Tests that make further types count for IsKeyType.
inline std::vector<std::function<bool(const Type&)>> IsKeyTypeMethods;
// What GetDefault has worked out so far.
inline std::unordered_map<std::type_index, AnyValue> defaults;

// Is the type or derives from it; interfaces do not count.
bool Is(const Type& current, const Type& value);
// By qualified name. An unknown name is reported on the standard output, and no type is it.
bool Is(const Type& current, std::string_view name);
bool IsNot(const Type& current, std::string_view name);
// Is, derives from or implements the type.
bool IsType(const Type& current, const Type& value);
bool IsType(const Type& current, const AnyValue& value);
// Whether `value` is or derives from `current`, which may be a generic definition. The root type never matches.
bool IsSubclass(const Type& current, const Type& value);

template <class T>
concept Sample = !std::is_convertible_v<T, std::string_view>;

// The value only supplies T.
template <Sample T>
bool Is(const Type& current, const T&) {
    return Is(current, TypeOf<T>());
}

template <Sample T>
bool IsNot(const Type& current, const T& value) {
    return !Is(current, value);
}

// True for null, and for a Type that does not describe a T.
template <class T>
bool IsNot(const T& current) {
    if constexpr (std::same_as<T, Type>) {
        return !Is(current, TypeOf<Type>());
    } else {
        return !Refer(current);
    }
}

template <class T>
bool IsType(const Type& current) {
    return IsType(current, TypeOf<T>());
}

bool IsKeyType(const Type& current);
// Can be enumerated and is not text.
bool IsCollection(const Type& current);
bool IsEnumerable(const Type& current);
bool IsBool(const Type& current);
bool IsInt(const Type& current);
bool IsFloat(const Type& current);
bool IsString(const Type& current);
// True for the base of all enumerations alone; ObjectExtensions::IsEnum knows the particular ones.
bool IsEnum(const Type& current);
bool IsGeneric(const Type& current);
bool IsDelegate(const Type& current);
// Not a value type, a collection, a delegate or text.
bool IsClass(const Type& current);
// A std::tuple; IsTuple takes a std::pair too.
bool IsValueTuple(const Type& current);
bool IsTuple(const Type& current);
// Arrays are not lists.
bool IsList(const Type& current);
bool IsDictionary(const Type& current);
// A final class that cannot be instantiated.
bool IsStatic(const Type& current);
// A collection, a plain class or a tuple.
bool IsComplex(const Type& current);
bool IsSimple(const Type& current);
bool HasEmptyConstructor(const Type& current);

// Made by the constructor that takes these terms; throws std::invalid_argument when there is none.
// Text is always empty, and an Array takes its length from the first term.
AnyValue Instance(const Type& current, Values<AnyValue> terms = {});

template <class T>
T Instance(const Type& current, Values<AnyValue> terms = {}) {
    return Unbox<T>(Instance(current, terms));
}

// The zero of a value type, null for any other.
AnyValue GetDefault(const Type& current);

// With the generic arguments in square brackets: "map[string,int]".
std::string GetName(const Type& current, bool full);
std::string GetTypeName(const Type& current);
// The first and the second generic argument.
const Type& GetKeyType(const Type& current);
const Type& GetValueType(const Type& current);

}  // namespace Varnholt::Framework::TypeExtensions
