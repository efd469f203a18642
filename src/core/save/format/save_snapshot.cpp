#include "core/save/format/save_snapshot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_set>

#include "core/save/format/nrbf_reader.h"
#include "core/save/format/nrbf_writer.h"

namespace Varnholt::Framework::Core {
namespace {

using namespace nrbf;

constexpr std::string_view kLibraryName = "Mirefell, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kContainerName = "Varnholt.Framework.Core.SavedDataContainer";
constexpr std::string_view kListName =
    "System.Collections.Generic.List`1[[Varnholt.Framework.Core.SavedDataContainer, "
    "Mirefell, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";

constexpr Type kContainerArray{.kind = BinaryType::Class, .className = "Varnholt.Framework.Core.SavedDataContainer[]"};
constexpr Type kInt32{BinaryType::Primitive, PrimitiveType::Int32};
constexpr Type kSingle{BinaryType::Primitive, PrimitiveType::Single};

const ClassLayout kRootLayout{"Varnholt.Framework.Core.GlobalSave",
                              {{"saveObjects", kContainerArray},
                               {"saveObjectsList", {.kind = BinaryType::SystemClass, .className = kListName}},
                               {"gameTime", kSingle},
                               {"lastExitTime", {BinaryType::Primitive, PrimitiveType::DateTime}},
                               {"lastFlushTime", kSingle},
                               {"<Time>k__BackingField", kSingle}}};
const ClassLayout kListLayout{.name = kListName,
                              .members = {{"_items", kContainerArray}, {"_size", kInt32}, {"_version", kInt32}},
                              .isSystemClass = true};
const ClassLayout kContainerLayout{kContainerName,
                                   {{"hash", kInt32},
                                    {"json", {BinaryType::String}},
                                    {"<Restored>k__BackingField", {BinaryType::Primitive, PrimitiveType::Boolean}}}};

// Ids follow the order in which objects are first mentioned; the list's items and the texts come after the containers.
constexpr ObjectId kRootId = 1;
constexpr ObjectId kLibraryId = 2;
constexpr ObjectId kArrayId = 3;
constexpr ObjectId kListId = 4;
constexpr ObjectId kFirstContainerId = 5;

std::int32_t ListCapacity(std::int32_t count) {
    constexpr unsigned kSmallest = 4;
    return static_cast<std::int32_t>(std::max(kSmallest, std::bit_ceil(static_cast<unsigned>(count))));
}

void WriteRoot(Writer& out, const SaveSnapshot& snapshot) {
    out.BeginClass(kRootId, kRootLayout);
    out.Reference(kArrayId);
    out.Reference(kListId);
    out.Primitive(snapshot.gameTime);
    out.Primitive(snapshot.lastExitTime);
    out.Primitive(snapshot.lastFlushTime);
    out.Primitive(snapshot.time);
}

void WriteContainerArray(Writer& out, ObjectId id, std::int32_t count, std::int32_t length) {
    out.BeginArray(id, length, kContainerName);
    for (std::int32_t i = 0; i < count; ++i) out.Reference(kFirstContainerId + i);
    out.Nulls(length - count);
}

void WriteList(Writer& out, ObjectId itemsId, std::int32_t count) {
    out.BeginClass(kListId, kListLayout);
    out.Reference(itemsId);
    out.Primitive(count);
    out.Primitive(count);  // the change counter: one change for each entry added
}

void WriteContainers(Writer& out, const std::vector<SaveSnapshot::Entry>& entries, ObjectId nextTextId) {
    std::unordered_map<const std::string*, ObjectId> textIds;
    ObjectId id = kFirstContainerId;
    for (const auto& entry : entries) {
        if (id == kFirstContainerId) {
            out.BeginClass(id++, kContainerLayout);
        } else {
            out.BeginClassLike(id++, kFirstContainerId);
        }
        out.Primitive(entry.hash);
        if (!entry.json) {
            out.Nulls(1);
        } else if (const auto [known, isNew] = textIds.emplace(entry.json.get(), nextTextId); isNew) {
            out.StringObject(nextTextId++, *entry.json);
        } else {
            out.Reference(known->second);
        }
        out.Primitive(entry.restored);
    }
}

bool IsNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The members of one decoded object, by name.
class Fields {
public:
    Fields(const Graph& graph, const Value& reference, const ClassLayout& layout)
        : object(graph.Resolve<ClassObject>(reference)) {
        if (object.layout != &layout) throw FormatError("an object is not a " + std::string(layout.name));
    }

    bool Declares(std::string_view name) const { return object.Declares(name); }

    // A member that the stream doesn't declare is not a null one: its value was there, under a name we can't read.
    const Value& operator[](std::string_view name) const {
        if (!Declares(name))
            throw FormatError(std::string(object.layout->name) + " lacks its member " + std::string(name));
        return object.values[IndexOf(name)];
    }

    std::uint64_t Bits(std::string_view name) const {
        const std::size_t index = IndexOf(name);
        const auto* value = std::get_if<PrimitiveValue>(&(*this)[name]);
        if (!value || value->type != object.layout->members[index].type.primitive) {
            throw FormatError(std::string(name) + " is missing or has the wrong type");
        }
        return value->bits;
    }

private:
    std::size_t IndexOf(std::string_view name) const {
        const auto& members = object.layout->members;
        return std::ranges::find(members, name, &Member::name) - members.begin();
    }

    const ClassObject& object;
};

// A salvage skips an entry that is not there whole.
enum class Unread { Refused, Skipped };

SaveSnapshot::Entry ReadEntry(const Graph& graph, const Value& element,
                              std::unordered_map<const std::string_view*, SharedText>& texts) {
    const Fields container(graph, element, kContainerLayout);
    SaveSnapshot::Entry entry{.hash = static_cast<std::int32_t>(container.Bits("hash"))};
    if (IsNull(container["json"])) return entry;

    const auto& stored = graph.Resolve<std::string_view>(container["json"]);
    SharedText& text = texts[&stored];
    if (!text) text = std::make_shared<const std::string>(stored);
    entry.json = text;
    return entry;
}

std::vector<SaveSnapshot::Entry> ReadEntries(const Graph& graph, const ArrayObject& containers, Unread unread) {
    // A text that many entries refer to is copied once, or a small file could claim a great deal of memory.
    std::unordered_map<const std::string_view*, SharedText> texts;
    // The record never holds two entries under one key. A file that does, as one whose reference to an entry was
    // changed to another's, has lost the entry that it no longer refers to; the first of the two is the one fetched.
    std::unordered_set<std::int32_t> keys;
    std::vector<SaveSnapshot::Entry> entries;
    for (const Value& element : containers.elements) {
        try {
            SaveSnapshot::Entry entry = ReadEntry(graph, element, texts);
            if (!keys.insert(entry.hash).second) throw FormatError("two entries of the save have one key");
            entries.push_back(std::move(entry));
        } catch (const FormatError&) {
            if (unread == Unread::Refused) throw;
        }
    }
    return entries;
}

// The entries are the array's. The working list that the file keeps beside it refers to the same ones, in the same
// order, and its slots past them are empty: a salvage takes them from there where the array's member can't be read.
const ArrayObject* StoredEntries(const Graph& graph, const Fields& root, Unread unread) {
    if (unread == Unread::Refused || root.Declares("saveObjects")) {
        return IsNull(root["saveObjects"]) ? nullptr : &graph.Resolve<ArrayObject>(root["saveObjects"]);
    }
    const Fields list(graph, root["saveObjectsList"], kListLayout);
    return &graph.Resolve<ArrayObject>(list["_items"]);
}

SaveSnapshot FromGraph(const Graph& graph, Unread unread) {
    const Fields root(graph, graph.root, kRootLayout);
    // A salvage keeps the entries of a file whose times it can't read: they start again from nothing.
    const auto stamp = [&root, unread](std::string_view name) -> std::uint64_t {
        try {
            return root.Bits(name);
        } catch (const FormatError&) {
            if (unread == Unread::Refused) throw;
            return 0;
        }
    };

    SaveSnapshot snapshot;
    snapshot.gameTime = std::bit_cast<float>(static_cast<std::uint32_t>(stamp("gameTime")));
    snapshot.lastExitTime = stamp("lastExitTime");
    if (const ArrayObject* stored = StoredEntries(graph, root, unread)) {
        snapshot.entries = ReadEntries(graph, *stored, unread);
    }
    return snapshot;
}

constexpr std::array kLayouts{&kRootLayout, &kListLayout, &kContainerLayout};

}  // namespace

std::string SaveSnapshot::Encode() const {
    const auto count = static_cast<std::int32_t>(entries.size());
    const ObjectId itemsId = count == 0 ? kArrayId : kFirstContainerId + count;

    Writer out(kRootId, kLibraryId, kLibraryName);
    WriteRoot(out, *this);
    WriteContainerArray(out, kArrayId, count, count);
    WriteList(out, itemsId, count);
    WriteContainers(out, entries, itemsId + 1);
    if (count > 0) WriteContainerArray(out, itemsId, count, ListCapacity(count));
    return out.Finish();
}

SaveSnapshot SaveSnapshot::Decode(std::string_view bytes) {
    return FromGraph(Read(bytes, kLayouts), Unread::Refused);
}

// The root and its array of entries come first in the file, so a file cut short keeps them and loses entries.
SaveSnapshot SaveSnapshot::Salvage(std::string_view bytes) {
    SaveSnapshot snapshot = FromGraph(ReadUpToFault(bytes, kLayouts), Unread::Skipped);
    if (snapshot.entries.empty()) throw FormatError("no entry of the save could be read whole");
    snapshot.damage = Damage::PartRead;
    return snapshot;
}

}  // namespace Varnholt::Framework::Core
