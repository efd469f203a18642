// The vocabulary of the MS-NRBF object-graph format, shared by its reader and its writer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "varnholt.h"

namespace Varnholt::Framework::Core::nrbf {

// The bytes are not a stream that we can read.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ObjectId = std::int32_t;

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

enum class RecordType : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    BinaryObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// The declared type of a class member or of an array's elements.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // of a Primitive or a PrimitiveArray
    std::string_view className;                     // of a Class or a SystemClass
};

struct Member {
    std::string_view name;
    Type type;
};

struct ClassLayout {
    std::string_view name;
    std::vector<Member> members;
    bool isSystemClass = false;
};

}  // namespace Varnholt::Framework::Core::nrbf
