// The compile-time questions from which a Type is made.
#pragma once

#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

// An array whose length is chosen at run time and then fixed.
template <class T>
class Array : std::vector<T> {
    using Storage = std::vector<T>;

public:
    Array() = default;
    // The parentheses matter: Array<int>(3) holds three zeros, where braces would make a list with
    // the single element 3.
    explicit Array(int length) : Storage(length) {}

    using typename Storage::value_type;
    using Storage::operator[];
    using Storage::begin;
    using Storage::end;
    using Storage::size;
    // Compares the underlying vectors, so arrays are equal when their lengths and elements are.
    bool operator==(const Array&) const = default;
};

// Stands for a template itself: TypeOf<Definition<std::vector>>().
template <template <class...> class Generic>
struct Definition {};

namespace TypeKinds {

using namespace boost::mp11;

template <class T>
concept AnyText = std::same_as<T, std::string> || std::same_as<T, std::u16string>;

template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, char16_t>;

template <class T>
concept Enumerable = std::ranges::range<T>;

// Strings are random-access ranges too and must be excluded by name. A std::map fails because its
// iterators only step.
template <class T>
concept Indexed = std::ranges::random_access_range<T> && std::ranges::sized_range<T> && !AnyText<T>;

// A set has keys but no mapped_type, so it is not keyed.
template <class T>
concept Keyed = Enumerable<T> && requires {
    typename T::mapped_type;
};

// Admits pairs and tuples. std::array has a tuple_size as well, but is a range.
template <class T>
concept TupleLike = requires {
    std::tuple_size<T>::value;
}
&&!Enumerable<T>;

// std::array passes by its tuple_size and Array by name; a std::vector has neither and fails.
template <class T>
concept FixedArray = Indexed<T> &&
    (requires { std::tuple_size<T>::value; } || std::same_as<T, Array<std::ranges::range_value_t<T>>>);

// Taking the address works only for a single, non-template operator(), so a generic lambda does
// not count.
template <class T>
concept Callable = std::is_function_v<std::remove_pointer_t<T>> || requires {
    &T::operator();
};

// Leads to a value or to nothing: pointers of every kind, Ref and std::optional.
template <class T>
concept Nullable = !Callable<T> && !std::is_array_v<T> && requires(T & handle) {
    *handle;
    // An explicit cast, because std::optional converts to bool only explicitly.
    static_cast<bool>(handle);
};

template <Nullable T>
using Target = std::remove_cvref_t<decltype(*std::declval<T&>())>;

// Tuples pass whatever they hold. Others must need no destructor, which rules out a structure with
// a std::string in it.
template <class T>
concept ValueType = TupleLike<T> ||(std::is_trivially_destructible_v<T> && !std::is_polymorphic_v<T> &&
                                    !std::is_empty_v<T> && !Enumerable<T> && !Callable<T> && !Nullable<T>);

// Containers claim to be copyable and comparable whatever they hold, so their contents are asked too.
template <template <class> class Test, class T>
constexpr bool Throughout() {
    // The outer type is asked first, then its contents. A std::vector<std::unique_ptr<int>> claims
    // to be copyable, and only the question to its element gives false.
    if constexpr (!Test<T>::value) {
        return false;
    } else if constexpr (Enumerable<T>) {
        return Throughout<Test, std::ranges::range_value_t<T>>();
    } else if constexpr (TupleLike<T>) {
        return []<class... Part>(mp_list<Part...>) {
            // The pairs in a map have a const key; const is removed so that the test sees the
            // plain type.
            return (Throughout<Test, std::remove_const_t<Part>>() && ...);
        }(mp_rename<T, mp_list>());
    } else {
        return true;
    }
}

// A concept cannot be passed as a template argument, so this wraps it in a type.
template <class T>
using HasEquality = mp_bool<std::equality_comparable<T>>;

template <class T>
concept Comparable = (Throughout<HasEquality, T>());

template <class T>
concept Copyable = (Throughout<std::is_copy_constructible, T>());

// A structure with a const member can be copied but not assigned.
template <class T>
concept Assignable = Copyable<T> && std::is_copy_assignable_v<T>;

template <class T>
struct GenericParts {};

// Matches templates that take only types: std::vector<int> gives Definition<std::vector> and the
// arguments int and its allocator. std::array<int, 3> does not match, because 3 is a value.
template <template <class...> class Generic, class... Argument>
struct GenericParts<Generic<Argument...>> {
    using Template = Definition<Generic>;
    using Arguments = mp_list<Argument...>;
};

// Strings, Array and std::function are also made from templates, but are described as text, arrays
// and callables, so they are excluded here.
template <class T>
concept Generic = requires {
    typename GenericParts<T>::Template;
}
&&!AnyText<T> && !FixedArray<T> && !Callable<T>;

template <class T>
inline constexpr bool isDefinition = false;

template <template <class...> class Generic>
inline constexpr bool isDefinition<Definition<Generic>> = true;

}  // namespace TypeKinds
}  // namespace Varnholt::Framework::Core
