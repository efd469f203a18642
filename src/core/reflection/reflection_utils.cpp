/*
 * Looks up a field description by name and flags, then reads or writes through its accessors.
 * Reads and writes both pass through RequireField, which turns a failed search into an exception,
 * whereas FindField itself returns null.
 */
#include "core/reflection/reflection_utils.h"

namespace Varnholt::Framework::Core::ReflectionUtils {
namespace {

const Field& RequireField(const Type& type, const void* owner, std::string_view name, int flags) {
    // Without an owner the Instance flag is removed, so an instance field can never be reached
    // through a null address. FLAGS_STATIC, 60, becomes 56.
    const Field* field = FindField(type, name, owner ? flags : flags & ~Instance);
    if (!field) throw std::invalid_argument(fmt::format("{} has no such field: {}", type.fullName, name));
    return *field;
}

}  // namespace

const Field* FindField(const Type& type, std::string_view name, int flags) {
    const auto found = std::ranges::find_if(type.fields, [&](const Field& field) {
        // A private instance field needs 4 | 32 = 36. FLAGS_INSTANCE_PUBLIC is 20, and 20 & 36 is
        // 4, so it is not found.
        const int needed = (field.isStatic ? StaticStorage : Instance) | (field.isPublic ? Public : NonPublic);
        return field.name == name && (flags & needed) == needed;
    });
    return found == type.fields.end() ? nullptr : &*found;
}

AnyValue ReadField(const Type& type, void* owner, std::string_view name, int flags) {
    return RequireField(type, owner, name, flags).get(owner);
}

void WriteField(const Type& type, void* owner, std::string_view name, const AnyValue& value, int flags) {
    const Field& field = RequireField(type, owner, name, flags);
    if (!field.set) throw std::invalid_argument(fmt::format("The field {} cannot be assigned", name));
    field.set(owner, value);
}

std::vector<const Type*> GetParentTypes(const Type& type) {
    std::vector<const Type*> chain;
    for (const Type* step = &type; step; step = step->BaseType()) chain.push_back(step);
    return chain;
}

}  // namespace Varnholt::Framework::Core::ReflectionUtils
