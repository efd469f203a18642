/*
 * Turns calls into binary records appended to one buffer, with numbers as raw little-endian bytes
 * and strings behind a length prefix. The constructor puts the header and the library record
 * first, the caller then emits objects and their values, and Finish adds the end mark. Ids, counts
 * and order go unchecked, so the caller must follow an opening call with exactly the values it
 * promised.
 */
#include "core/save/format/nrbf_writer.h"

#include <limits>

namespace Varnholt::Framework::Core::nrbf {

Writer::Writer(ObjectId root, ObjectId library, std::string_view libraryName) : library(library) {
    constexpr ObjectId kNoHeaders = -1;
    Primitive(RecordType::Header);
    Primitive(root);
    Primitive(kNoHeaders);
    Primitive(kMajorVersion);
    Primitive(kMinorVersion);

    Primitive(RecordType::BinaryLibrary);
    Primitive(library);
    Text(libraryName);
}

void Writer::BeginClass(ObjectId id, const ClassLayout& layout) {
    Primitive(layout.isSystemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Primitive(id);
    Text(layout.name);
    Primitive(static_cast<std::int32_t>(layout.members.size()));
    // Names, kinds and type details are three separate runs, each in member order, so these loops
    // can't be merged.
    for (const Member& member : layout.members) Text(member.name);
    for (const Member& member : layout.members) Primitive(member.type.kind);
    for (const Member& member : layout.members) TypeDetails(member.type);
    if (!layout.isSystemClass) Primitive(library);
}

// Spares repeating the layout by pointing at an object whose class the stream has already
// declared.
void Writer::BeginClassLike(ObjectId id, ObjectId earlierObject) {
    Primitive(RecordType::ClassWithId);
    Primitive(id);
    Primitive(earlierObject);
}

void Writer::BeginArray(ObjectId id, std::int32_t length, std::string_view elementClass) {
    constexpr std::int32_t kRank = 1;
    Primitive(RecordType::BinaryArray);
    Primitive(id);
    Primitive(ArrayShape::Single);
    Primitive(kRank);
    Primitive(length);
    Primitive(BinaryType::Class);
    TypeDetails({.kind = BinaryType::Class, .className = elementClass});
}

void Writer::StringObject(ObjectId id, std::string_view text) {
    Primitive(RecordType::BinaryObjectString);
    Primitive(id);
    Text(text);
}

void Writer::Reference(ObjectId id) {
    Primitive(RecordType::MemberReference);
    Primitive(id);
}

void Writer::Nulls(std::int32_t count) {
    // A run of 255 still fits the one-byte count, 256 takes the four-byte one, and zero or less
    // writes nothing, so a full array can pass its remainder unchecked.
    if (count == 1) {
        Primitive(RecordType::ObjectNull);
    } else if (count > std::numeric_limits<std::uint8_t>::max()) {
        Primitive(RecordType::ObjectNullMultiple);
        Primitive(count);
    } else if (count > 1) {
        Primitive(RecordType::ObjectNullMultiple256);
        Primitive(static_cast<std::uint8_t>(count));
    }
}

std::string Writer::Finish() {
    Primitive(RecordType::MessageEnd);
    // Moves the buffer out, so nothing more can be added to this stream.
    return std::move(bytes);
}

// The length goes first, seven bits to a byte; the top bit says that another byte follows.
void Writer::Text(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 goes out as 0xAC 0x02: its low seven bits, 0x2C, with the top bit set, then
    // 300 >> 7 = 2.
    for (; length >= 0x80; length >>= 7) Primitive(static_cast<std::uint8_t>(length | 0x80));
    Primitive(static_cast<std::uint8_t>(length));
    bytes.append(text);
}

void Writer::TypeDetails(const Type& type) {
    if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Primitive(type.primitive);
    if (type.kind == BinaryType::Class || type.kind == BinaryType::SystemClass) Text(type.className);
    if (type.kind == BinaryType::Class) Primitive(library);
}

}  // namespace Varnholt::Framework::Core::nrbf
