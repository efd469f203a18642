// Appends MS-NRBF records to a buffer. The caller decides their order and their object ids.
#pragma once

#include <bit>
#include <string>

#include "core/save/format/nrbf_types.h"

namespace Varnholt::Framework::Core::nrbf {

class Writer {
public:
    // Writes the header and the one library that all non-system classes belong to.
    Writer(ObjectId root, ObjectId library, std::string_view libraryName);

    // Each of these three is followed by the object's values, in order.
    void BeginClass(ObjectId id, const ClassLayout& layout);
    void BeginClassLike(ObjectId id, ObjectId earlierObject);
    void BeginArray(ObjectId id, std::int32_t length, std::string_view elementClass);

    void StringObject(ObjectId id, std::string_view text);
    void Reference(ObjectId id);
    void Nulls(std::int32_t count);

    template <typename T>
    void Primitive(T value) {
        static_assert(std::endian::native == std::endian::little);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // Ends the stream and hands it over.
    std::string Finish();

private:
    void Text(std::string_view text);
    void TypeDetails(const Type& type);

    std::string bytes;
    ObjectId library;
};

}  // namespace Varnholt::Framework::Core::nrbf
