// Makes the Type of any C++ type, and moves values into and out of AnyValues. Bases and fields are those of the
// type's BOOST_DESCRIBE line. Constructors with parameters are listed in the class:
//     using Constructors = std::tuple<void(int), void(std::string, float)>;
#pragma once

#include <fmt/core.h>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <stdexcept>

#include "core/reflection/type.h"
#include "core/reflection/type_kinds.h"
#include "core/utils/enum_utils.h"
#include "core/utils/unicode.h"

namespace Varnholt::Framework::Core {

// Gives every C++ type that asks for it a run-time Type and lets untyped code work on its values.
// The first TypeOf call for a T runs Describe, whose helpers fill a Type with flags and with small
// functions compiled for that T. Those functions take bare addresses, so each must be given an
// object of its own T. Values travel as AnyValues: Refer and Box wrap them, Unbox and Peek take
// them out again through the part that has the wanted type. Types name each other by the functions
// TypeOf and HeldType, so types that refer to one another can be described in any order.
template <class T>
const Type& TypeOf();

// An AnyValue that refers to the value, which must outlive it. A pointer, Ref or optional gives its target, or null.
template <class T>
AnyValue Refer(const T& value, std::shared_ptr<const void> owner = {}, std::function<bool()> isAlive = {});

// An AnyValue that holds the value itself; for a pointer or Ref, one that shares its target.
template <class T>
AnyValue Box(T value);

// The value of an AnyValue; null gives T's default. Throws std::bad_cast for a value of another type.
template <class T>
T Unbox(const AnyValue& object);

// The value of an AnyValue in place, or null when it is of another type.
template <class T>
T* Peek(const AnyValue& object) {
    // The shared pointer from PartOf ends with this line, so the result is good only while the
    // AnyValue or another owner keeps the value alive.
    return static_cast<T*>(object.PartOf(TypeOf<std::remove_const_t<T>>()).get());
}

namespace TypeBuilding {

using namespace TypeKinds;
namespace describe = boost::describe;

// The cast checks nothing: the address must be that of a T itself, not of one of its bases, whose
// address may differ.
template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

// A field or element as an AnyValue: a copy where one can be made, which then survives changes to its owner.
template <class T>
AnyValue Read(const T& value) {
    // A copied pointer still shares its target, so only the pointer itself is shielded from
    // changes to the owner. What can't be copied is referred to in place and must not be used
    // after its owner is gone.
    if constexpr (Copyable<T>) {
        return Box(value);
    } else {
        return Refer(value);
    }
}

// The type of what an AnyValue made from a T holds.
template <class T>
const Type& HeldType() {
    // Each step strips one layer, so an optional of a shared pointer to int ends at int, which is
    // also where Refer arrives when it follows the value.
    if constexpr (Nullable<T>) {
        return HeldType<Target<T>>();
    } else {
        return TypeOf<std::remove_const_t<T>>();
    }
}

// Tells whether Unbox can give a T without throwing or putting a default in place of null. An int
// parameter therefore refuses null, though Unbox would turn it into 0.
template <class T>
bool Fits(const AnyValue& term) {
    if constexpr (std::same_as<T, AnyValue>) {
        return true;
    } else {
        // The test for null comes first because a null term has no type to ask for.
        return term ? term.GetType().IsAssignableTo(HeldType<T>()) : Nullable<T>;
    }
}

template <class T>
void AddBases(Type& type) {
    if constexpr (describe::has_describe_bases<T>::value) {
        // Only public bases are listed, as the cast below could not reach the others.
        mp_for_each<describe::describe_bases<T, describe::mod_public>>([&]<class Described>(Described) {
            using Base = typename Described::type;
            // The address becomes a T before it becomes a Base, so that the compiler can add the
            // offset of a second or later base.
            type.bases.push_back(
                {TypeOf<Base>, [](void* value) -> void* { return static_cast<Base*>(&At<T>(value)); }});
        });
    }
    // A type without listed bases gets a root, the first that matches: EnumBase for an enum,
    // DelegateBase for a callable, otherwise AnyValue. AnyValue itself gets none, which ends the
    // chain.
    if (type.bases.empty() && !std::same_as<T, AnyValue>) {
        using Root = mp_cond<std::is_enum<T>, EnumBase, mp_bool<Callable<T>>, DelegateBase, mp_true, AnyValue>;
        // No value has a part of these three types.
        type.bases.push_back({TypeOf<Root>, [](void*) -> void* { return nullptr; }});
    }
}

// An instance member is reached through a member pointer and needs a live owner. A static one has
// an ordinary pointer, so the owner is ignored and may be null.
template <class T, class Member>
auto& FieldIn([[maybe_unused]] void* owner) {
    if constexpr (std::is_member_pointer_v<decltype(Member::pointer)>) {
        return At<T>(owner).*Member::pointer;
    } else {
        return *Member::pointer;
    }
}

// The fields that T has from `Declaring`. Boost's own walk would insist that every base is described.
template <class T, class Declaring = T>
void AddFields(Type& type) {
    // Bases are walked first, so inherited fields stand before the type's own. T stays the same
    // throughout the recursion because the owner's address is always that of a T.
    mp_for_each<describe::describe_bases<Declaring, describe::mod_public>>([&]<class Described>(Described) {
        using Base = typename Described::type;
        // A base that is not described is passed over, and with it whatever lies above it.
        if constexpr (describe::has_describe_members<Base>::value) AddFields<T, Base>(type);
    });
    const auto add = [&]<class Member>(Member) {
        using Value = std::remove_reference_t<decltype(FieldIn<T, Member>(nullptr))>;
        Field field{Member::name, HeldType<Value>, (Member::modifiers & describe::mod_static) != 0,
                    (Member::modifiers & describe::mod_public) != 0,
                    [](void* owner) { return Read(FieldIn<T, Member>(owner)); }};
        // A field that can't be assigned, such as a const one, gets no setter.
        if constexpr (Assignable<Value>) {
            field.set = [](void* owner, const AnyValue& value) { FieldIn<T, Member>(owner) = Unbox<Value>(value); };
        }
        type.fields.push_back(field);
    };
    // Boost lists static members only when asked for them, and then without the others, so two
    // passes are needed.
    mp_for_each<describe::describe_members<Declaring, describe::mod_any_access>>(add);
    mp_for_each<describe::describe_members<Declaring, describe::mod_any_access | describe::mod_static>>(add);
}

// The function pointer serves only to deduce the parameter types; it is null and must not be
// called.
template <class T, class... Parameter>
void AddConstructor(Type& type, void (*)(Parameter...)) {
    [&]<std::size_t... index>(std::index_sequence<index...>) {
        type.constructors.push_back({
            [](std::span<const AnyValue> terms) {
                // The count is compared first, so that no index goes past the end of the terms.
                // For void(int, float), one term fails at once and two terms are tested one by
                // one.
                return terms.size() == sizeof...(Parameter) && (Fits<Parameter>(terms[index]) && ...);
            },
            []([[maybe_unused]] std::span<const AnyValue> terms) {
                // Boxing a shared pointer gives an AnyValue that refers to the new object and
                // keeps it alive. Terms that don't fit make Unbox throw, so the check above should
                // be asked first.
                return Box(std::make_shared<T>(Unbox<Parameter>(terms[index])...));
            },
        });
    }
    (std::index_sequence_for<Parameter...>());
}

template <class T>
void AddConstructors(Type& type) {
    const auto add = [&](auto* signature) { AddConstructor<T>(type, signature); };
    if constexpr (std::is_default_constructible_v<T>) add(std::add_pointer_t<void()>());
    // An array whose length is not part of its type can be made from a length. With the term 3,
    // make_shared calls T(3) with parentheses, which is a length and not a list of one element.
    if constexpr (FixedArray<T> && !requires { std::tuple_size<T>::value; }) {
        using Element = std::ranges::range_value_t<T>;
        if constexpr (std::is_default_constructible_v<Element>) add(std::add_pointer_t<void(int)>());
    }
    // The listed signatures are function types, which can't be instantiated, so each becomes a
    // pointer before mp_for_each makes a value of it.
    if constexpr (requires { typename T::Constructors; }) {
        mp_for_each<mp_transform<std::add_pointer_t, mp_rename<typename T::Constructors, mp_list>>>(add);
    }
}

template <class T>
void AddGenericParts(Type& type) {
    type.genericDefinition = TypeOf<typename GenericParts<T>::Template>;
    // A container's allocator and comparison are no part of what it holds.
    if constexpr (Keyed<T>) {
        // HeldType looks through pointers, so a map from int to shared pointers of X has the
        // arguments int and X.
        type.genericArguments = {HeldType<typename T::key_type>, HeldType<typename T::mapped_type>};
    } else if constexpr (Enumerable<T>) {
        type.genericArguments = {HeldType<std::ranges::range_value_t<T>>};
    } else {
        [&]<class... Argument>(mp_list<Argument...>) {
            type.genericArguments = {HeldType<Argument>...};
        }(typename GenericParts<T>::Arguments());
    }
}

// The return type is exactly that of the iterator's index operator, so that an assignment to it
// reaches the list.
template <class T>
decltype(auto) ItemIn(void* list, const AnyValue& key) {
    // A null key unboxes to 0 and so means the first element.
    const int index = Unbox<int>(key);
    // The size is taken as a signed number to compare well with the index. With three elements, 0
    // to 2 pass while -1 and 3 throw.
    if (index < 0 || index >= std::ssize(At<T>(list))) throw std::out_of_range("The index lies outside the list");
    return At<T>(list).begin()[index];
}

template <Indexed T>
void AddItemAccess(Type& type) {
    using Element = std::ranges::range_value_t<T>;
    type.elementType = HeldType<Element>;
    type.count = [](const void* list) { return static_cast<int>(At<T>(list).size()); };
    // Element is spelled out so that a list which hands out proxies, as a vector of bool does,
    // still yields a real element.
    type.getItem = [](void* list, const AnyValue& key) { return Read<Element>(ItemIn<T>(list, key)); };
    if constexpr (Assignable<Element> && std::ranges::output_range<T, Element>) {
        type.setItem = [](void* list, const AnyValue& key, const AnyValue& value) {
            ItemIn<T>(list, key) = Unbox<Element>(value);
        };
    }
}

template <Keyed T>
void AddItemAccess(Type& type) {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;
    type.elementType = TypeOf<std::pair<Key, Value>>;
    type.getItem = [](void* dictionary, const AnyValue& key) {
        // A key of another type can't be in the dictionary, so it gives null like a missing key.
        // The setter below throws for it instead.
        if (!Fits<Key>(key)) return AnyValue();
        const auto found = At<T>(dictionary).find(Unbox<Key>(key));
        return found == At<T>(dictionary).end() ? AnyValue() : Read(found->second);
    };
    if constexpr (Assignable<Value>) {
        // Adds a missing key and overwrites a present one. A null value stores the default of
        // Value where there is one.
        type.setItem = [](void* dictionary, const AnyValue& key, const AnyValue& value) {
            At<T>(dictionary).insert_or_assign(Unbox<Key>(key), Unbox<Value>(value));
        };
    }
}

template <class... Part>
std::string InParentheses(const Part&... parts) {
    // An empty text marks the first part. The parts 1 and 2 give "(1", then "(1, 2", and the
    // bracket is closed at the end.
    std::string text;
    ((text += (text.empty() ? "(" : ", ") + Refer(parts).ToString()), ...);
    return text.empty() ? "()" : text + ")";
}

template <class T>
std::string TextOf(const T& value) {
    // The order of the branches matters, for the first that matches wins. Bool and char16_t are
    // arithmetic too and would print as numbers further down, and a value with x, y, z and w would
    // lose parts to the shorter forms.
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char16_t> || std::same_as<T, std::u16string>) {
        // Adding to an empty string accepts a single character and a whole string alike.
        return ToUtf8(std::u16string() + value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return fmt::format("{}", value);
    } else if constexpr (DescribedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (requires { std::string(value.ToString()); }) {
        return value.ToString();
    } else if constexpr (TupleLike<T>) {
        return std::apply([](const auto&... parts) { return InParentheses(parts...); }, value);
    } else if constexpr (requires { value.r + value.g + value.b + value.a; }) {
        return InParentheses(value.r, value.g, value.b, value.a);
    } else if constexpr (requires { value.x + value.y + value.z + value.w; }) {
        return InParentheses(value.x, value.y, value.z, value.w);
    } else if constexpr (requires { value.x + value.y + value.z; }) {
        return InParentheses(value.x, value.y, value.z);
    } else if constexpr (requires { value.x + value.y; }) {
        return InParentheses(value.x, value.y);
    } else {
        return TypeOf<T>().fullName;
    }
}

template <class T>
void AddValueAccess(Type& type) {
    type.toString = [](const void* value) { return TextOf(At<T>(value)); };
    if constexpr (Comparable<T>) type.equal = [](const void* a, const void* b) -> bool { return At<T>(a) == At<T>(b); };
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        type.toNumber = [](const void* value) { return static_cast<long double>(At<T>(value)); };
    }
    // The number isn't checked against the enumerators, so one without a name still gives a value.
    if constexpr (std::is_enum_v<T>) type.enumValue = [](std::int64_t value) { return Box(static_cast<T>(value)); };
    if constexpr (DescribedEnum<T>) type.enumTable = &EnumUtils::TableOf<T>();
}

template <class T>
Type Describe() {
    // Members of Type that are not named here keep their defaults until the helpers below fill
    // them in. The initialisers must keep the order in which Type declares its members.
    Type type{
        .id = &typeid(T),
        .fullName = Type::FullNameOf(typeid(T), isDefinition<T>),
        .isValueType = ValueType<T>,
        .isNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !Character<T>,
        .isText = AnyText<T>,
        .isArray = FixedArray<T>,
        .isEnumerable = Enumerable<T>,
        .isIndexed = Indexed<T>,
        .isKeyed = Keyed<T>,
        .isTuple = TupleLike<T>,
        // A class of static functions forbids instances by deleting its constructor.
        .isAbstract = std::is_abstract_v<T> || (std::is_empty_v<T> && !std::is_default_constructible_v<T>),
        .isSealed = std::is_final_v<T> || !std::is_class_v<T>,
        .isGenericDefinition = isDefinition<T>,
    };
    AddBases<T>(type);
    AddConstructors<T>(type);
    AddValueAccess<T>(type);
    if constexpr (describe::has_describe_members<T>::value) AddFields<T>(type);
    if constexpr (Generic<T>) AddGenericParts<T>(type);
    if constexpr (Indexed<T> || Keyed<T>) AddItemAccess<T>(type);
    return type;
}

// Registers the function and not its result, so starting the program describes no type by this
// alone.
template <class T>
inline const bool registered = Type::Register(typeid(T), TypeOf<T>);

}  // namespace TypeBuilding

template <class T>
const Type& TypeOf() {
    // Naming the variable is what instantiates it. Without this line T would not be registered,
    // and Refer could not find it by its typeid.
    static_cast<void>(TypeBuilding::registered<T>);
    // Built once, on the first call, even with several threads. Describe must not call TypeOf for
    // the same T while it runs, as the variable is still being initialised.
    static const Type type = TypeBuilding::Describe<T>();
    return type;
}

template <class T>
AnyValue Refer(const T& value, std::shared_ptr<const void> owner, std::function<bool()> isAlive) {
    const auto make = [&](const Type& type, const void* address) {
        // The pointer shares the owner's lifetime but points at the address. Without an owner it
        // keeps nothing alive.
        return AnyValue(type, std::shared_ptr<void>(owner, const_cast<void*>(address)), isAlive);
    };
    // This must precede the text branches, which would otherwise build a string from a null
    // character pointer.
    if constexpr (std::is_pointer_v<T>) {
        if (!value) return {};
    }
    if constexpr (std::same_as<T, AnyValue>) {
        return value;
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_convertible_v<T, std::string_view> && !std::same_as<T, std::string>) {
        // Literals and views are copied into a string that the AnyValue owns, so the owner and
        // isAlive play no part. A std::string is referred to in place further down.
        return Box(std::string(value));
    } else if constexpr (std::is_convertible_v<T, std::u16string_view> && !std::same_as<T, std::u16string>) {
        return Box(std::u16string(value));
    } else if constexpr (TypeKinds::Nullable<T>) {
        // The owner and isAlive go along to the target, layer by layer, until a plain value or a
        // null is reached.
        return value ? Refer(*value, owner, isAlive) : AnyValue();
    } else {
        if constexpr (std::is_polymorphic_v<T>) {
            // The object may be of a class derived from T. Its actual type is used if registered,
            // together with the address of the whole object, since a T inside it may start
            // elsewhere. Otherwise it counts as a T.
            const Type* actual = Type::Find(typeid(value));
            if (actual && actual->IsAssignableTo(TypeOf<T>())) return make(*actual, dynamic_cast<const void*>(&value));
        }
        return make(TypeOf<T>(), &value);
    }
}

template <class T>
AnyValue Box(T value) {
    const auto held = std::make_shared<T>(std::move(value));
    if constexpr (TypeKinds::Nullable<T>) {
        // The pointer or optional is kept along with its target, and asking it again tells later
        // whether the target is still there.
        return Refer(*held, held, [held] { return static_cast<bool>(*held); });
    } else {
        return Refer(*held, held);
    }
}

template <class T>
T Unbox(const AnyValue& object) {
    if constexpr (std::same_as<T, AnyValue>) {
        return object;
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            // Null is settled before any part is sought: an int becomes 0, a pointer null and an
            // optional empty.
            if (!object) return T();
        }
        // An AnyValue holds the target of a pointer and not the pointer, so a shared pointer to X
        // asks for the part X.
        const std::shared_ptr<void> part = object.PartOf(TypeBuilding::HeldType<T>());
        if (!part) throw std::bad_cast();
        if constexpr (!TypeKinds::Nullable<T>) {
            return *static_cast<const T*>(part.get());
        } else if constexpr (std::same_as<T, std::shared_ptr<TypeKinds::Target<T>>>) {
            // The result shares whatever ownership the part has; for a value referred to without
            // an owner, that is none.
            return std::static_pointer_cast<TypeKinds::Target<T>>(part);
        } else if constexpr (std::same_as<T, std::optional<TypeKinds::Target<T>>>) {
            return Unbox<TypeKinds::Target<T>>(object);
        } else {
            // Only the address is handed on. The part's share in the ownership ends here, so a
            // plain pointer relies on another owner.
            return T(static_cast<TypeKinds::Target<T>*>(part.get()));
        }
    }
}

}  // namespace Varnholt::Framework::Core
