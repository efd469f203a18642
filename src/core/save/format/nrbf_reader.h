// Reads an MS-NRBF stream into inert data. The input is not trusted: a class that the caller did not list is refused,
// and time, memory and depth are bounded by the size of the input, whatever lengths it claims.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <variant>

#include "core/save/format/nrbf_types.h"

namespace Varnholt::Framework::Core::nrbf {

struct PrimitiveValue {
    PrimitiveType type = PrimitiveType::None;
    std::uint64_t bits = 0;
};

// Null, a primitive, or the id of an object of the graph.
using Value = std::variant<std::monostate, PrimitiveValue, ObjectId>;

struct ClassObject {
    const ClassLayout* layout = nullptr;  // one of the caller's
    std::vector<Value> values;            // in the order of that layout; null where the stream lacks the member
    // Whether the stream has the member, in the same order; shared by the objects of one declaration.
    std::shared_ptr<const std::vector<bool>> declared;

    bool Declares(std::string_view member) const;
};

struct ArrayObject {
    std::vector<Value> elements;  // without the null ones
};

using Object = std::variant<std::string_view, ClassObject, ArrayObject>;

// Its strings point into the bytes that it was read from.
struct Graph {
    ObjectId root = 0;
    std::unordered_map<ObjectId, Object> objects;

    // The object that a value refers to; throws FormatError when there is none or it is of another kind.
    template <typename T>
    const T& Resolve(const Value& value) const {
        const auto* id = std::get_if<ObjectId>(&value);
        const auto found = id ? objects.find(*id) : objects.end();
        const T* object = found == objects.end() ? nullptr : std::get_if<T>(&found->second);
        if (!object) throw FormatError("a reference leads to no object of the expected kind");
        return *object;
    }
};

// Throws FormatError. A generic class is recognised by its name without the type arguments, which name libraries.
// A class that the stream declares with a member that ours doesn't have, or with one member twice, is refused once the
// rest of the stream is read, so that a fault in its structure is the one reported. A member that the stream doesn't
// declare is left to the caller, who knows which of them it needs.
Graph Read(std::string_view bytes, std::span<const ClassLayout* const> knownClasses);
// For a stream that Read refuses, as one cut short: the objects that were read whole before the fault. An object that
// the fault fell in is not among them, nor is anything after it. A member that its class doesn't have is no fault
// here: its values are passed over, and the object keeps the members that are ours. Throws FormatError only where the
// header is unread.
Graph ReadUpToFault(std::string_view bytes, std::span<const ClassLayout* const> knownClasses);

}  // namespace Varnholt::Framework::Core::nrbf
