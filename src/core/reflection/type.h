// The run-time description of a type, and a value that carries its description. type_of.h makes both.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

struct EnumTable;
struct Type;

// Types refer to each other through functions, because a record may hold a list of its own kind.
using TypeLink = const Type& (*)();

// A value of any type, or null. Copies share the value. Its type is the root from which all others derive.
class AnyValue {
public:
    AnyValue() = default;
    // `isAlive` is for values that can be destroyed while the object still points at them.
    AnyValue(const Type& type, std::shared_ptr<void> value, std::function<bool()> isAlive = {})
        : type(&type), value(std::move(value)), isAlive(std::move(isAlive)) {}

    explicit operator bool() const { return value && (!isAlive || isAlive()); }
    // By the type's own equality; failing that a value type's fields are compared, and other types' identity.
    bool operator==(const AnyValue& other) const;

    // These two throw std::invalid_argument for null.
    const Type& GetType() const;
    void* Address() const;
    // The value's part of the given type; empty when it is null or of an unrelated type.
    std::shared_ptr<void> PartOf(const Type& wanted) const;
    // The same in every culture: "" for null, the type's full name for a value that has no text of its own.
    std::string ToString() const;

private:
    void RequireValue() const;

    const Type* type = nullptr;
    std::shared_ptr<void> value;
    std::function<bool()> isAlive;
};

// The base types of all enumerations and of all callable objects.
struct EnumBase {};
struct DelegateBase {};

struct Field {
    std::string_view name;
    TypeLink type;
    bool isStatic;
    bool isPublic;
    // `owner` is not used by a static field. `set` is null for a field that cannot be assigned.
    AnyValue (*get)(void* owner);
    void (*set)(void* owner, const AnyValue& value);
};

struct Type {
    struct Base {
        TypeLink type;
        void* (*upcast)(void* derived);
    };

    struct Constructor {
        bool (*accepts)(std::span<const AnyValue> terms);
        AnyValue (*create)(std::span<const AnyValue> terms);
    };

    const std::type_info* id = nullptr;
    std::string fullName;  // with namespaces, without generic arguments

    bool isValueType = false;  // numbers, enumerations, tuples and plain structures that own nothing
    bool isNumber = false;
    bool isText = false;
    bool isArray = false;
    bool isEnumerable = false;
    bool isIndexed = false;  // lists and arrays
    bool isKeyed = false;    // dictionaries
    bool isTuple = false;
    bool isAbstract = false;
    bool isSealed = false;
    bool isGenericDefinition = false;

    std::vector<Base> bases;  // the base type, then any interfaces; only the root has none
    TypeLink elementType = nullptr;
    TypeLink genericDefinition = nullptr;
    std::vector<TypeLink> genericArguments;
    const EnumTable* enumTable = nullptr;
    std::vector<Field> fields;  // inherited ones first, in declaration order
    std::vector<Constructor> constructors;

    // Each of these is null for a type that it does not apply to.
    bool (*equal)(const void* a, const void* b) = nullptr;
    std::string (*toString)(const void* value) = nullptr;
    long double (*toNumber)(const void* value) = nullptr;
    AnyValue (*enumValue)(std::int64_t value) = nullptr;
    int (*count)(const void* collection) = nullptr;
    AnyValue (*getItem)(void* collection, const AnyValue& key) = nullptr;
    void (*setItem)(void* collection, const AnyValue& key, const AnyValue& value) = nullptr;

    bool operator==(const Type& other) const { return *id == *other.id; }

    std::string Name() const;
    // Tells the type from every other: the full name, the generic arguments and the program's name.
    std::string QualifiedName() const;
    const Type* BaseType() const;
    // Follows base types only, and is false for the type itself.
    bool DerivesFrom(const Type& other) const;
    // Whether the type is, derives from or implements the other.
    bool IsAssignableTo(const Type& other) const;

    // These find every type whose TypeOf the program mentions; null for any other.
    static const Type* Find(std::string_view qualifiedName);
    static const Type* Find(const std::type_info& id);
    // Called before main, by TypeOf.
    static bool Register(const std::type_info& id, TypeLink type);
    // The name as written in source, up to its generic arguments.
    static std::string FullNameOf(const std::type_info& id, bool isGenericDefinition = false);
};

}  // namespace Varnholt::Framework::Core
