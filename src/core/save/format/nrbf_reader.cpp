/*
 * Reads a stream of NRBF records into a graph of objects by id. After the header, Parse takes one
 * top-level record after another, and ReadObject reads each with the objects nested in it, coming
 * back through ReadRun and ReadRecord. Cursor only moves forward, so even fields without use must
 * be read to reach the next one. Any fault throws FormatError, which Read passes on and
 * ReadUpToFault takes as the end of the data.
 */
#include "core/save/format/nrbf_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace Varnholt::Framework::Core::nrbf {
namespace {

constexpr int kMaxDepth = 16;  // a save written wholly inline nests five deep

void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

// A type that is not listed throws, because without its size the start of the next value is
// unknown.
std::size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: throw FormatError("a primitive has an unexpected type");
    }
}

// "Dictionary[[System.String, mscorlib]]" becomes "Dictionary". Without "[[" find gives npos, and
// substr then keeps the whole name.
std::string_view WithoutTypeArguments(std::string_view className) {
    return className.substr(0, className.find("[["));
}

// Bounds-checked access to the bytes.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest(bytes) {}

    // The result is a view into the input and lives only as long as those bytes.
    std::string_view Take(std::size_t count) {
        Require(count <= rest.size(), "the stream ends early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <typename T>
    T Next() {
        T value;
        // Copying works at any alignment. The bytes keep their order, so the machine must be
        // little-endian like the stream.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::int32_t Count() {
        const auto count = Next<std::int32_t>();
        Require(count >= 0, "a count is negative");
        return count;
    }

    // A length comes in groups of seven bits, the lowest first, and a set top bit means that more
    // follow. The bytes AC 02 give 44 + (2 << 7) = 300. Five groups can exceed 32 bits, hence the
    // wider length, which Take then checks against what is left.
    std::string_view Text() {
        constexpr int kMaxLengthBytes = 5;
        std::uint64_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const auto part = Next<std::uint8_t>();
            length |= std::uint64_t{part & 0x7Fu} << (7 * i);
            if (part < 0x80) return Take(length);
        }
        throw FormatError("a text's length is malformed");
    }

    PrimitiveValue Primitive(PrimitiveType type) {
        PrimitiveValue value{type};
        const std::string_view bytes = Take(SizeOf(type));
        // A narrow value fills only the first bytes and is not sign-extended, so it must be read
        // back at its own width.
        std::memcpy(&value.bits, bytes.data(), bytes.size());
        return value;
    }

private:
    std::string_view rest;
};

// A class as the stream declares it, which may differ from ours in the order and the number of its members.
struct DeclaredClass {
    struct Slot {
        Type type;
        // Empty for a name that the layout lacks; its values are still read, to keep the place in
        // the stream, and then dropped.
        std::optional<std::size_t> knownIndex;
    };
    const ClassLayout* layout = nullptr;
    std::vector<Slot> slots;
    // Shared with every object read by this declaration, so that Declares can answer later.
    std::shared_ptr<std::vector<bool>> declared;  // of each member of the layout
};

// What one record stands for: a value, or a run of nulls.
struct Run {
    Value value;
    // The number of slots that the record fills: more than one only for a run of nulls.
    std::int32_t length = 1;
};

class Parser {
public:
    Parser(std::string_view bytes, std::span<const ClassLayout* const> knownClasses)
        : input(bytes), knownClasses(knownClasses) {}

    // An object joins the graph only once all of it is read, so a fault leaves the graph with whole objects alone.
    Graph Parse(bool keepWhatIsWhole) {
        // Stands outside the try, so a bad header throws even when whole objects are to be kept.
        ReadHeader();
        try {
            for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType()) {
                ReadObject(type);
            }
        } catch (const FormatError&) {
            if (!keepWhatIsWhole) throw;
        }
        // Checked only at the end, so a fault in the stream itself is reported first.
        Require(keepWhatIsWhole || !declaresForeignMember, "a class names a member that it doesn't have");
        // The graph is moved out, so a Parser serves for one call.
        return std::move(graph);
    }

private:
    void ReadHeader() {
        Require(input.Next<RecordType>() == RecordType::Header, "the stream has no header");
        graph.root = input.Next<ObjectId>();
        // The header's own id has no use here.
        input.Next<ObjectId>();
        Require(input.Next<std::int32_t>() == kMajorVersion, "the stream's major version is unknown");
        Require(input.Next<std::int32_t>() == kMinorVersion, "the stream's minor version is unknown");
    }

    // Library records may stand before any other; which library a class is in does not matter to us.
    RecordType NextRecordType() {
        auto type = input.Next<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = input.Next<RecordType>()) {
            input.Next<ObjectId>();
            input.Text();
        }
        return type;
    }

    Run ReadRun(const Type& declared, std::int64_t slotsLeft) {
        // A primitive slot holds the bare value with no record type before it; every other slot
        // holds a record.
        const Run run =
            declared.kind == BinaryType::Primitive ? Run{input.Primitive(declared.primitive)} : ReadRecord();
        // A length of 0 would keep the callers' loops from advancing, and one beyond the slots
        // left would run over the object's end.
        Require(run.length > 0 && run.length <= slotsLeft, "a run of nulls does not fit its object");
        return run;
    }

    Run ReadRecord() {
        switch (const RecordType type = NextRecordType()) {
            case RecordType::ObjectNull: return {};
            case RecordType::ObjectNullMultiple256: return {.length = input.Next<std::uint8_t>()};
            case RecordType::ObjectNullMultiple: return {.length = input.Count()};
            // The id is not looked up, because the object may come later in the stream.
            case RecordType::MemberReference: return {input.Next<ObjectId>()};
            case RecordType::MemberPrimitiveTyped: return {input.Primitive(input.Next<PrimitiveType>())};
            default: return {ReadObject(type)};
        }
    }

    ObjectId ReadObject(RecordType type) {
        // Reading nested objects is recursive, so the limit protects the stack. The count isn't
        // restored after a throw, which ends the parse anyway.
        Require(++depth <= kMaxDepth, "objects are nested too deeply");
        const auto id = input.Next<ObjectId>();
        Object object = ReadBody(type, id);
        // Nested objects are added before the one that holds them, since the body is read first.
        Require(graph.objects.emplace(id, std::move(object)).second, "two objects have one id");
        --depth;
        return id;
    }

    Object ReadBody(RecordType type, ObjectId id) {
        using enum RecordType;
        switch (type) {
            case BinaryObjectString: return input.Text();
            // Such a record has no declaration of its own, only the id of an earlier object whose
            // class it shares.
            case ClassWithId: return ReadMembers(EarlierClass(id));
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes: return ReadMembers(ReadClassDeclaration(type, id));
            case BinaryArray: return ReadBinaryArray();
            case ArraySingleObject:
            case ArraySingleString: return ReadElements(input.Count(), {});
            default: throw FormatError("a record has an unexpected type");
        }
    }

    const DeclaredClass& EarlierClass(ObjectId id) {
        const auto found = classes.find(input.Next<ObjectId>());
        Require(found != classes.end(), "an object refers to an undeclared class");
        // The class is stored under the new id too, so later records may refer to either object.
        return Remember(id, found->second);
    }

    const DeclaredClass& Remember(ObjectId id, std::shared_ptr<const DeclaredClass> declared) {
        const auto [place, isNew] = classes.emplace(id, std::move(declared));
        Require(isNew, "two objects have one id");
        // The reference stays good while nested objects add classes, as the map holds pointers and
        // nothing is erased.
        return *place->second;
    }

    const ClassLayout& KnownClass(std::string_view name) const {
        // Both names are cut, so type arguments make no difference; if two known classes agree in
        // the rest, the first is taken.
        const auto found = std::ranges::find(knownClasses, WithoutTypeArguments(name), [](const ClassLayout* known) {
            return WithoutTypeArguments(known->name);
        });
        Require(found != knownClasses.end(), "the stream holds an object of a foreign class");
        return **found;
    }

    const DeclaredClass& ReadClassDeclaration(RecordType type, ObjectId id) {
        using enum RecordType;
        auto declared = std::make_shared<DeclaredClass>();
        declared->layout = &KnownClass(input.Text());
        declared->declared = std::make_shared<std::vector<bool>>(declared->layout->members.size());
        // Slots are added as their names are read, so a false count runs into the end of the input.
        for (std::int32_t count = input.Count(); count > 0; --count) {
            declared->slots.push_back(SlotFor(*declared, input.Text()));
        }
        if (type == SystemClassWithMembersAndTypes || type == ClassWithMembersAndTypes) {
            // The stream lists the kinds of all members first and the details of all after them,
            // so the two loops can't be merged. They replace the types that SlotFor took from the
            // layout.
            for (auto& slot : declared->slots) slot.type.kind = input.Next<BinaryType>();
            for (auto& slot : declared->slots) slot.type = ReadTypeDetails(slot.type.kind);
        }
        // These two records end with the id of their library, which must be passed over before the
        // values.
        if (type == ClassWithMembers || type == ClassWithMembersAndTypes) input.Next<ObjectId>();
        return Remember(id, std::move(declared));
    }

    // A declaration without types relies on the reader's own. A name that the class doesn't have, as one with a
    // changed letter, leaves the member that it stood for undeclared; that member's values would be lost unseen.
    DeclaredClass::Slot SlotFor(DeclaredClass& declared, std::string_view name) {
        const auto& members = declared.layout->members;
        const auto known = std::ranges::find(members, name, &Member::name);
        const auto index = static_cast<std::size_t>(known - members.begin());
        // A name that comes twice counts as foreign as well, so the second slot can't overwrite
        // the first one's value.
        if (known == members.end() || (*declared.declared)[index]) {
            declaresForeignMember = true;
            return {};
        }
        (*declared.declared)[index] = true;
        return {known->type, index};
    }

    Type ReadTypeDetails(BinaryType kind) {
        // Kinds past this one have unknown details, and the reader would lose its place.
        Require(kind <= BinaryType::PrimitiveArray, "a member has an unknown type");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) {
            type.primitive = input.Next<PrimitiveType>();
        }
        if (kind == BinaryType::Class || kind == BinaryType::SystemClass) type.className = input.Text();
        if (kind == BinaryType::Class) input.Next<ObjectId>();
        return type;
    }

    ClassObject ReadMembers(const DeclaredClass& declared) {
        // Values follow the layout's order and not the stream's. With the layout a, b, c and the
        // stream c, a, the slots fill values 2 and 0, and b stays null.
        ClassObject object{declared.layout, std::vector<Value>(declared.layout->members.size()), declared.declared};
        for (std::int64_t index = 0; index < std::ssize(declared.slots);) {
            const auto& slot = declared.slots[index];
            const Run run = ReadRun(slot.type, std::ssize(declared.slots) - index);
            // For a run of nulls only the first slot is written; the others it covers are null
            // from the start.
            if (slot.knownIndex) object.values[*slot.knownIndex] = run.value;
            index += run.length;
        }
        return object;
    }

    ArrayObject ReadBinaryArray() {
        const auto shape = input.Next<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset, "an array has an unknown shape");
        Require(input.Count() == 1, "an array has more than one dimension");
        const std::int32_t length = input.Count();
        // Shapes with an offset carry a lower bound, which is read and dropped, so elements count
        // from 0.
        if (shape >= ArrayShape::SingleOffset) input.Next<std::int32_t>();
        return ReadElements(length, ReadTypeDetails(input.Next<BinaryType>()));
    }

    ArrayObject ReadElements(std::int32_t length, const Type& type) {
        ArrayObject array;
        for (std::int32_t index = 0; index < length;) {
            const Run run = ReadRun(type, length - index);
            // Nulls are left out, so the array can be shorter than declared and positions may
            // shift. A value, two nulls and a value give two elements.
            if (!std::holds_alternative<std::monostate>(run.value)) array.elements.push_back(run.value);
            index += run.length;
        }
        return array;
    }

    Cursor input;
    std::span<const ClassLayout* const> knownClasses;
    // By the id of each class object read so far, whether it declared its class or reused one.
    std::unordered_map<ObjectId, std::shared_ptr<const DeclaredClass>> classes;
    Graph graph;
    int depth = 0;
    bool declaresForeignMember = false;
};

}  // namespace

bool ClassObject::Declares(std::string_view member) const {
    const auto known = std::ranges::find(layout->members, member, &Member::name);
    // False for a name outside the layout and also for a member that the stream left out, which
    // tells a missing member from a null one.
    return known != layout->members.end() && (*declared)[known - layout->members.begin()];
}

Graph Read(std::string_view bytes, std::span<const ClassLayout* const> knownClasses) {
    return Parser(bytes, knownClasses).Parse(false);
}

// After a fault the graph may lack its root, and references may name objects that are not in it,
// so callers must check each lookup.
Graph ReadUpToFault(std::string_view bytes, std::span<const ClassLayout* const> knownClasses) {
    return Parser(bytes, knownClasses).Parse(true);
}

}  // namespace Varnholt::Framework::Core::nrbf
