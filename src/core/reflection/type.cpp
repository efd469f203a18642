/*
 * Keeps the registry of described types and answers questions about them and about the values that
 * carry them. Register fills the map, and both Find methods search it by name or by type identity.
 * Questions of ancestry walk the bases recursively, and AnyValue uses the same links to reach a
 * base part of an object.
 */
#include "core/reflection/type.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Varnholt::Framework::Core {
namespace {

// Written only before main, so any thread may read it.
std::unordered_map<std::type_index, TypeLink>& KnownTypes() {
    // A local static exists from the first call on, so registration works whatever order the
    // program's globals are initialised in.
    static std::unordered_map<std::type_index, TypeLink> types;
    return types;
}

void* Upcast(const Type& type, void* address, const Type& wanted) {
    if (type == wanted) return address;
    for (const Type::Base& base : type.bases) {
        // The address is converted at each step, because with several bases a part may not begin
        // where the whole object does.
        if (void* part = Upcast(base.type(), base.upcast(address), wanted)) return part;
    }
    return nullptr;
}

std::size_t FindOpeningBracket(std::string_view name) {
    int depth = 0;
    // Scans from the end, so that nested arguments are stepped over: in "a<b<int>>" the depth
    // rises to 2 and returns to 0 at index 1. The name must end with '>'.
    for (std::size_t i = name.size(); i-- > 0;) {
        depth += int{name[i] == '>'} - int{name[i] == '<'};
        if (depth == 0) return i;
    }
    return name.size();
}

}  // namespace

bool AnyValue::operator==(const AnyValue& other) const {
    // Two nulls are equal even when their types differ; a null never equals a value.
    if (!*this || !other) return !*this && !other;
    if (*type != *other.type) return false;
    if (type->equal) return type->equal(value.get(), other.value.get());
    if (!type->isValueType || type->fields.empty()) return value == other.value;
    return std::ranges::all_of(type->fields, [&](const Field& field) {
        // Comparing the field values comes back to this operator, so nested structures are
        // compared in depth.
        return field.isStatic || field.get(value.get()) == field.get(other.value.get());
    });
}

const Type& AnyValue::GetType() const {
    RequireValue();
    return *type;
}

void* AnyValue::Address() const {
    RequireValue();
    return value.get();
}

std::shared_ptr<void> AnyValue::PartOf(const Type& wanted) const {
    if (!*this) return nullptr;
    void* part = Upcast(*type, value.get(), wanted);
    // The result shares ownership with the whole object, which therefore stays alive while only
    // the part is held.
    return part ? std::shared_ptr<void>(value, part) : nullptr;
}

std::string AnyValue::ToString() const {
    if (!*this) return {};
    return type->toString ? type->toString(value.get()) : type->fullName;
}

void AnyValue::RequireValue() const {
    if (!*this) throw std::invalid_argument("The object is null");
}

std::string Type::Name() const {
    const std::size_t scope = fullName.rfind("::");
    return scope == std::string::npos ? fullName : fullName.substr(scope + 2);
}

std::string Type::QualifiedName() const {
    // The full name lacks generic arguments, so a generic type takes its demangled name; otherwise
    // vectors of int and of float would read alike.
    return (genericDefinition ? boost::core::demangle(id->name()) : fullName) + ", Mirefell";
}

const Type* Type::BaseType() const {
    return bases.empty() ? nullptr : &bases.front().type();
}

bool Type::DerivesFrom(const Type& other) const {
    const Type* base = BaseType();
    return base && (*base == other || base->DerivesFrom(other));
}

bool Type::IsAssignableTo(const Type& other) const {
    return *this == other ||
           std::ranges::any_of(bases, [&](const Base& base) { return base.type().IsAssignableTo(other); });
}

const Type* Type::Find(std::string_view qualifiedName) {
    for (const auto& [id, type] : KnownTypes()) {
        if (type().QualifiedName() == qualifiedName) return &type();
    }
    return nullptr;
}

const Type* Type::Find(const std::type_info& id) {
    const auto found = KnownTypes().find(id);
    return found == KnownTypes().end() ? nullptr : &found->second();
}

bool Type::Register(const std::type_info& id, TypeLink type) {
    // The first registration stays; a repeated one changes nothing and returns false.
    return KnownTypes().emplace(id, type).second;
}

std::string Type::FullNameOf(const std::type_info& id, bool isGenericDefinition) {
    if (id == typeid(std::string)) return "std::string";
    if (id == typeid(std::u16string)) return "std::u16string";
    const std::string name = boost::core::demangle(id.name());
    if (!name.ends_with('>')) return name;
    const std::size_t bracket = FindOpeningBracket(name);
    // A definition is described through a wrapper, whose one argument is the template.
    return isGenericDefinition ? name.substr(bracket + 1, name.size() - bracket - 2) : name.substr(0, bracket);
}

}  // namespace Varnholt::Framework::Core
