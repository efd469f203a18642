/*
 * Answers questions about a run-time Type from its flags, base chain and generic definition, and
 * derives names, instances and default values from it. The broader tests are built from narrower
 * ones: IsSimple negates IsComplex, which asks IsCollection, IsClass and IsTuple.
 * HasEmptyConstructor and Instance share one constructor lookup, so they agree on what can be
 * built without terms. GetDefault goes through Instance for value types and keeps its results in
 * the shared `defaults` map.
 */
#include "util/reflection/type_extensions.h"

namespace Varnholt::Framework::TypeExtensions {
namespace {

// The first constructor that accepts the terms wins, so their order in the type decides between
// overlapping ones. The result points into `type.constructors` and is valid only as long as that
// list is unchanged.
const Type::Constructor* FindConstructor(const Type& type, std::span<const AnyValue> terms) {
    const auto found = std::ranges::find_if(
        type.constructors, [&](const Type::Constructor& constructor) { return constructor.accepts(terms); });
    return found == type.constructors.end() ? nullptr : &*found;
}

const Type& DefinitionOrSelf(const Type& type) {
    return type.genericDefinition ? type.genericDefinition() : type;
}

}  // namespace

bool Is(const Type& current, const Type& value) {
    return current == value || current.DerivesFrom(value);
}

bool Is(const Type& current, std::string_view name) {
    const Type* found = Type::Find(name);
    if (!found) fmt::print("[ObjectExtension] Type -- {} not found.\n", name);
    return found && Is(current, *found);
}

// An unknown name gives true here, since Is reports it and answers false.
bool IsNot(const Type& current, std::string_view name) {
    return !Is(current, name);
}

bool IsType(const Type& current, const Type& value) {
    return current.IsAssignableTo(value);
}

bool IsType(const Type& current, const AnyValue& value) {
    return IsType(current, value.GetType());
}

bool IsSubclass(const Type& current, const Type& value) {
    // Arguments run the other way round from Is: the possible base comes first. For a chain C, B,
    // Root the loop tests C and B, then ends at Root because it has no base. Each step is also
    // compared by its generic definition, so an open definition matches its instantiations.
    for (const Type* step = &value; step->BaseType(); step = step->BaseType()) {
        if (current == *step || current == DefinitionOrSelf(*step)) return true;
    }
    return false;
}

// Registered tests run in order until one accepts; collections count even when none is registered.
bool IsKeyType(const Type& current) {
    return std::ranges::any_of(IsKeyTypeMethods, [&](const auto& test) { return test(current); }) ||
           IsCollection(current);
}

bool IsCollection(const Type& current) {
    return current.isEnumerable && !current.isText;
}

bool IsEnumerable(const Type& current) {
    return current.isEnumerable;
}

bool IsBool(const Type& current) {
    return current == TypeOf<bool>();
}

bool IsInt(const Type& current) {
    return current == TypeOf<int>();
}

bool IsFloat(const Type& current) {
    return current == TypeOf<float>();
}

bool IsString(const Type& current) {
    return current.isText;
}

bool IsEnum(const Type& current) {
    return current == TypeOf<EnumBase>();
}

// Holds both for an open definition and for a type instantiated from one.
bool IsGeneric(const Type& current) {
    return current.isGenericDefinition || current.genericDefinition;
}

bool IsDelegate(const Type& current) {
    return IsType<DelegateBase>(current);
}

bool IsClass(const Type& current) {
    return !current.isValueType && !current.isEnumerable && !IsDelegate(current);
}

bool IsValueTuple(const Type& current) {
    return DefinitionOrSelf(current) == TypeOf<Definition<std::tuple>>();
}

bool IsTuple(const Type& current) {
    return current.isTuple;
}

bool IsList(const Type& current) {
    return current.isIndexed && IsGeneric(current);
}

bool IsDictionary(const Type& current) {
    return current.isKeyed && IsGeneric(current);
}

bool IsStatic(const Type& current) {
    return current.isAbstract && current.isSealed;
}

bool IsComplex(const Type& current) {
    return IsCollection(current) || IsClass(current) || IsTuple(current);
}

// Text ends up here, as do delegates and value types that are neither collections nor tuples.
bool IsSimple(const Type& current) {
    return !IsComplex(current);
}

bool HasEmptyConstructor(const Type& current) {
    return FindConstructor(current, {}) != nullptr;
}

AnyValue Instance(const Type& current, Values<AnyValue> terms) {
    // `used` only narrows a view of the terms and copies nothing. The same narrowed view serves
    // the lookup and the creation, so the chosen constructor gets exactly what it accepted. For an
    // array, the terms {3, 7} become {3}.
    std::span<const AnyValue> used(terms.begin(), terms.end());
    if (current.isText) used = {};
    if (current.isArray && !used.empty()) used = used.first(1);
    const Type::Constructor* constructor = FindConstructor(current, used);
    if (!constructor) throw std::invalid_argument(current.fullName + " has no constructor for these terms");
    return constructor->create(used);
}

AnyValue GetDefault(const Type& current) {
    // The value is built before the entry is added, so if Instance throws for a value type without
    // an empty constructor, nothing is stored and the next call tries again.
    if (!defaults.contains(*current.id))
        defaults.emplace(*current.id, current.isValueType ? Instance(current) : AnyValue());
    return defaults.at(*current.id);
}

std::string GetName(const Type& current, bool full) {
    std::string name = full ? current.fullName : current.Name();
    if (current.genericArguments.empty()) return name;
    // The first argument is preceded by the bracket and later ones by a comma. Arguments are named
    // recursively with the same `full`, so nesting gives "list[list[int]]".
    char separator = '[';
    for (const TypeLink argument : current.genericArguments) {
        name += separator + GetName(argument(), full);
        separator = ',';
    }
    return name + ']';
}

std::string GetTypeName(const Type& current) {
    return current.QualifiedName();
}

// Reads the type's own arguments without asking IsDictionary; for a generic with a single
// argument, such as a list, this is the element type.
const Type& GetKeyType(const Type& current) {
    return current.genericArguments.at(0)();
}

const Type& GetValueType(const Type& current) {
    return current.genericArguments.at(1)();
}

}  // namespace Varnholt::Framework::TypeExtensions
