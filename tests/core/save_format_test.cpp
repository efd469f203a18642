// The save file's bytes: files of another serializer, other valid encodings, and damaged or hostile input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/name_hash.h"
#include "core/save/format/nrbf_reader.h"
#include "core/save/format/nrbf_writer.h"
#include "core/save/format/save_snapshot.h"
#include "support/fixtures.h"

namespace Varnholt {
namespace {

using nrbf::BinaryType;
using nrbf::FormatError;
using nrbf::PrimitiveType;
using nrbf::RecordType;

constexpr std::string_view ContainerName = "Varnholt.Framework.Core.SavedDataContainer";
const nrbf::ClassLayout Root{"Varnholt.Framework.Core.GlobalSave",
                             {{"lastExitTime", {BinaryType::Primitive, PrimitiveType::DateTime}},
                              {"gameTime", {BinaryType::Primitive, PrimitiveType::Single}},
                              {"saveObjects", {BinaryType::Object}}}};
const nrbf::ClassLayout Container{ContainerName, {{"json", {BinaryType::String}}, {"hash", {BinaryType::Object}}}};

// A stream from another library whose root has other ids, and only the members that we read, up to the value of
// `saveObjects`.
nrbf::Writer ForeignStream() {
    nrbf::Writer out(70, 71, "Other, Version=2.0.0.0");
    out.BeginClass(70, Root);
    out.Primitive(std::uint64_t{12345});
    out.Primitive(2.5f);
    return out;
}

void BoxedInt(nrbf::Writer& out, std::int32_t value) {
    out.Primitive(RecordType::MemberPrimitiveTyped);
    out.Primitive(PrimitiveType::Int32);
    out.Primitive(value);
}

void ShortText(nrbf::Writer& out, std::string_view text) {
    out.Primitive(static_cast<std::uint8_t>(text.size()));
    for (const char letter : text) out.Primitive(letter);
}

TEST(NameHash, WorksOnUtf16UnitsUpToTheFirstZero) {
    EXPECT_EQ(NameHash(""), 371857150);
    EXPECT_EQ(NameHash("abc"), 1099313834);
    EXPECT_EQ(NameHash(std::string_view("abc\0def", 7)), 1099313834);
    const auto twoUnits = [](std::uint32_t first, std::uint32_t second) {
        return static_cast<std::int32_t>((5381u * 33 ^ first) + (5381u * 33 ^ second) * 1566083941u);
    };
    EXPECT_EQ(NameHash("é∞"), twoUnits(0xE9, 0x221E));
    EXPECT_EQ(NameHash("😀"), twoUnits(0xD83D, 0xDE00));
}

TEST(SaveFormat, ReadsAnotherSerializersFilesAndWritesTheSameBytes) {
    for (const std::string name : {"saves/empty", "saves/player"}) {
        SCOPED_TRACE(name);
        const std::string bytes = test::ReadFixture(name + ".bin");
        const auto expected = nlohmann::json::parse(test::ReadFixture(name + ".json"));

        SaveSnapshot snapshot = SaveSnapshot::Decode(bytes);
        EXPECT_EQ(snapshot.gameTime, 12.5f);
        ASSERT_EQ(snapshot.entries.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            auto& entry = snapshot.entries[i];
            EXPECT_EQ(entry.hash, NameHash(expected[i]["name"].get<std::string>()));
            EXPECT_EQ(entry.json ? nlohmann::json(*entry.json) : nlohmann::json(), expected[i]["json"]);
            entry.restored = true;
        }
        EXPECT_EQ(snapshot.Encode(), bytes);
    }
}

TEST(SaveFormat, KeepsLongTextsAtEveryKindOfListPadding) {
    for (const int count : {1, 3, 4, 5, 513}) {
        SaveSnapshot saved;
        for (int i = 0; i < count; ++i) saved.entries.push_back({-i, std::make_shared<std::string>(i * 40, 'x')});
        const SaveSnapshot loaded = SaveSnapshot::Decode(saved.Encode());
        ASSERT_EQ(std::ssize(loaded.entries), count);
        EXPECT_EQ(loaded.entries.back().hash, 1 - count);
        EXPECT_EQ(*loaded.entries.back().json, *saved.entries.back().json);
    }
}

TEST(SaveFormat, ReadsInlineObjectsSharedTextsNullRunsAndUntypedClasses) {
    constexpr std::int32_t Nulls = 2'000'000'000;
    nrbf::Writer out = ForeignStream();
    out.BeginArray(-5, Nulls + 3, ContainerName);
    out.BeginClass(8, Container);
    out.StringObject(9, "{}");
    BoxedInt(out, 1);
    out.Nulls(Nulls);
    out.BeginClassLike(10, 8);
    out.Reference(9);
    BoxedInt(out, 2);
    out.Primitive(RecordType::ClassWithMembers);
    out.Primitive(11);
    ShortText(out, ContainerName);
    out.Primitive(2);
    ShortText(out, "json");
    ShortText(out, "hash");
    out.Primitive(71);
    out.Nulls(1);
    out.Primitive(3);

    // Written back and read again, the shared text must still be there for both entries.
    const SaveSnapshot snapshot = SaveSnapshot::Decode(SaveSnapshot::Decode(out.Finish()).Encode());
    EXPECT_EQ(snapshot.gameTime, 2.5f);
    EXPECT_EQ(snapshot.lastExitTime, 12345u);
    ASSERT_EQ(snapshot.entries.size(), 3u);
    EXPECT_EQ(*snapshot.entries[0].json, "{}");
    EXPECT_EQ(snapshot.entries[1].json, snapshot.entries[0].json);
    EXPECT_EQ(snapshot.entries[2].hash, 3);
    EXPECT_FALSE(snapshot.entries[2].json);
}

TEST(SaveFormat, RefusesHostileStreams) {
    const std::pair<const char*, void (*)(nrbf::Writer&)> cases[] = {
        {"foreign class", [](nrbf::Writer& out) { out.BeginClass(5, {"System.Diagnostics.Process"}); }},
        {"length beyond the input", [](nrbf::Writer& out) { out.BeginArray(5, INT32_MAX, ContainerName); }},
        {"negative length", [](nrbf::Writer& out) { out.BeginArray(5, -1, ContainerName); }},
        {"dangling reference", [](nrbf::Writer& out) { out.Reference(5); }},
        {"root as its own array", [](nrbf::Writer& out) { out.Reference(70); }},
        {"id used twice", [](nrbf::Writer& out) { out.BeginArray(70, 0, ContainerName); }},
        {"too many nulls", [](nrbf::Writer& out) { out.Nulls(2); }},
        {"endless nesting",
         [](nrbf::Writer& out) {
             for (int id = 100; id < 100'000; ++id) out.BeginArray(id, 1, ContainerName);
             out.Nulls(1);
         }},
    };
    for (const auto& [name, write] : cases) {
        nrbf::Writer out = ForeignStream();
        write(out);
        EXPECT_THROW(SaveSnapshot::Decode(out.Finish()), FormatError) << name;
    }
}

// A save with entries keyed 1, 2 and 3, each written with a class declaration of its own, as another serializer may
// write them. Each entry's text is {"value":KEY}.
std::string SaveOfEntriesDeclaredApart(const nrbf::ClassLayout& root,
                                       std::initializer_list<const nrbf::ClassLayout*> containers) {
    nrbf::Writer out(1, 2, "Other, Version=2.0.0.0");
    out.BeginClass(1, root);
    for (const nrbf::Member& member : root.members) {
        switch (member.type.primitive) {
            case PrimitiveType::DateTime: out.Primitive(std::uint64_t{12345}); break;
            case PrimitiveType::Single: out.Primitive(2.5f); break;
            case PrimitiveType::Int16: out.Primitive(std::int16_t{9}); break;
            default: out.Reference(3);
        }
    }
    out.BeginArray(3, std::ssize(containers), ContainerName);
    for (int key = 1; key <= std::ssize(containers); ++key) out.Reference(10 + key);
    int key = 1;
    for (const nrbf::ClassLayout* container : containers) {
        out.BeginClass(10 + key, *container);
        for (const nrbf::Member& member : container->members) {
            if (member.type.kind == BinaryType::String) {
                out.StringObject(20 + key, R"({"value":)" + std::to_string(key) + "}");
            } else {
                BoxedInt(out, key);
            }
        }
        ++key;
    }
    return out.Finish();
}

// A class that lacks a member that a save is read by, or names one that it doesn't have, as one with a changed letter
// does, is damage: the stream is refused, not read as fewer entries. A salvage keeps every entry whose own class still
// names its key and its text; in our files the entries share the first one's class, which a name changed there reaches.
// An entry under the key of an earlier one is damage too, and only the earlier one is kept.
TEST(SaveFormat, AClassThatLacksAMemberOrNamesAForeignOneIsRefusedAndASalvageKeepsWhatItCan) {
    const auto ofKeys = [](std::initializer_list<int> keys) {
        SaveSnapshot snapshot{.gameTime = 2.5f};
        for (const int key : keys) {
            snapshot.entries.push_back(
                {key, std::make_shared<std::string>(R"({"value":)" + std::to_string(key) + "}")});
        }
        return snapshot.Encode();
    };
    const std::string ours = ofKeys({1, 2, 3});
    const auto renamed = [&ours](std::string_view member, std::string_view as) {
        std::string bytes = ours;
        return bytes.replace(bytes.find(member), member.size(), as);
    };
    const nrbf::ClassLayout rootWithout{Root.name, {Root.members[0], Root.members[1]}};
    nrbf::ClassLayout rootWithMore = Root;
    rootWithMore.members.push_back({"addedLater", {BinaryType::Primitive, PrimitiveType::Int16}});
    const nrbf::ClassLayout misnamed{ContainerName, {{"jsoN", {BinaryType::String}}, Container.members[1]}};
    const nrbf::ClassLayout without{ContainerName, {Container.members[1]}};

    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::int32_t> kept;  // none where the salvage refuses too
        float gameTime = 2.5f;
    } cases[] = {
        {"saveObjects renamed", renamed("saveObjects", "saveObjectz"), {1, 2, 3}},
        {"json renamed", renamed("json", "jsoN"), {}},
        {"hash renamed", renamed("hash", "hasH"), {}},
        {"gameTime renamed", renamed("gameTime", "gameTimE"), {1, 2, 3}, 0},
        {"the list's items renamed", renamed("_items", "_itemz"), {1, 2, 3}},
        {"two entries under one key", ofKeys({1, 2, 1}), {1, 2}},
        {"no saveObjects", SaveOfEntriesDeclaredApart(rootWithout, {&Container, &Container}), {}},
        {"a member added to the root", SaveOfEntriesDeclaredApart(rootWithMore, {&Container, &Container}), {1, 2}},
        {"one entry's json renamed", SaveOfEntriesDeclaredApart(Root, {&Container, &misnamed, &Container}), {1, 3}},
        {"one entry without json", SaveOfEntriesDeclaredApart(Root, {&without, &Container, &Container}), {2, 3}},
    };
    ASSERT_EQ(SaveSnapshot::Decode(SaveOfEntriesDeclaredApart(Root, {&Container, &Container})).entries.size(), 2u);
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        EXPECT_THROW(SaveSnapshot::Decode(damage.bytes), FormatError);
        if (damage.kept.empty()) {
            EXPECT_THROW(SaveSnapshot::Salvage(damage.bytes), FormatError);
            continue;
        }
        const SaveSnapshot salvaged = SaveSnapshot::Salvage(damage.bytes);
        EXPECT_EQ(salvaged.damage, SaveSnapshot::Damage::PartRead);
        EXPECT_EQ(salvaged.gameTime, damage.gameTime);
        std::vector<std::int32_t> kept;
        for (const SaveSnapshot::Entry& entry : salvaged.entries) {
            kept.push_back(entry.hash);
            EXPECT_EQ(*entry.json, R"({"value":)" + std::to_string(entry.hash) + "}");
        }
        EXPECT_EQ(kept, damage.kept);
    }
}

// How much of a stream that the reader refuses, with one byte changed, it takes to find the fault: of any shorter start
// it only says that the stream ends early, and so of the whole where that is the fault.
std::size_t FaultFoundAfter(std::string_view bytes, std::size_t changedAt) {
    static const nrbf::ClassLayout list{"System.Collections.Generic.List`1", {}, true};
    static const nrbf::ClassLayout* const classes[] = {&Root, &Container, &list};
    const auto isFound = [&bytes](std::size_t length) {
        try {
            nrbf::Read(bytes.substr(0, length), classes);
        } catch (const FormatError& fault) {
            return std::string_view(fault.what()) != "the stream ends early";
        }
        return true;
    };
    std::size_t shortest = changedAt + 1, longest = bytes.size();  // no sooner than the changed byte
    if (!isFound(longest)) return longest;
    while (shortest < longest) {
        const std::size_t middle = (shortest + longest) / 2;
        if (isFound(middle)) {
            longest = middle;
        } else {
            shortest = middle + 1;
        }
    }
    return longest;
}

// A changed byte is a fault that the reader finds there or further on, where the stream stops making sense, and a
// salvage reads nothing past that: it keeps what it keeps of the stream cut where the fault is found. A stream that is
// not refused still holds every entry once, with a text where the file had one: a changed byte may change what an
// entry says, but an entry lost without a word, or hidden behind another under the same key, would start afresh and be
// written over at the next save.
TEST(SaveFormat, EveryTruncationIsRefusedAndNoChangedByteDoesWorse) {
    const std::string bytes = test::ReadFixture("saves/player.bin");
    const std::vector<SaveSnapshot::Entry> entries = SaveSnapshot::Decode(bytes).entries;
    const auto kept = [](std::string_view damaged) {
        try {
            return SaveSnapshot::Salvage(damaged).entries.size();
        } catch (const FormatError&) {
            return std::size_t{0};
        }
    };
    std::vector<std::size_t> keptBefore;
    for (std::size_t at = 0; at < bytes.size(); ++at) keptBefore.push_back(kept(bytes.substr(0, at)));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THROW(SaveSnapshot::Decode(bytes.substr(0, at)), FormatError) << at;
        for (int value = 0; value < 256; ++value) {
            if (static_cast<char>(value) == bytes[at]) continue;
            SCOPED_TRACE(testing::Message() << "byte " << at << " set to " << value);
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(value);
            try {
                const SaveSnapshot decoded = SaveSnapshot::Decode(damaged);
                ASSERT_EQ(decoded.entries.size(), entries.size());
                std::set<std::int32_t> keys;
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    ASSERT_EQ(!decoded.entries[i].json, !entries[i].json) << "entry " << i;
                    keys.insert(decoded.entries[i].hash);
                }
                ASSERT_EQ(keys.size(), entries.size()) << "an entry stands twice, in place of another";
                continue;
            } catch (const FormatError&) {
                // refused: what a salvage keeps of it is checked
            }
            // Where it keeps no more than what lies before the changed byte, the fault needn't be looked for.
            const std::size_t salvaged = kept(damaged);
            if (salvaged > keptBefore[at]) {
                ASSERT_EQ(salvaged, kept(std::string_view(damaged).substr(0, FaultFoundAfter(damaged, at))));
            }
        }
    }
}

// Whatever a cut, or zeros from some byte to the end, leave of a file, a salvage gives entries of the file as they
// were, in their order, or refuses. An entry whose text the zeros reach is no JSON, so its reading refuses it in turn.
TEST(SaveFormat, ASalvageKeepsOnlyEntriesReadWhole) {
    const std::string bytes = test::ReadFixture("saves/player.bin");
    const SaveSnapshot sound = SaveSnapshot::Decode(bytes);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const bool zeros : {false, true}) {
            SCOPED_TRACE(testing::Message() << at << (zeros ? " zeroed" : " cut"));
            const std::string damaged = bytes.substr(0, at) + std::string(zeros ? bytes.size() - at : 0, '\0');
            SaveSnapshot salvaged;
            try {
                salvaged = SaveSnapshot::Salvage(damaged);
            } catch (const FormatError&) {
                continue;
            }
            EXPECT_EQ(salvaged.damage, SaveSnapshot::Damage::PartRead);
            ASSERT_LE(salvaged.entries.size(), sound.entries.size());
            for (std::size_t i = 0; i < salvaged.entries.size(); ++i) {
                const SaveSnapshot::Entry &entry = salvaged.entries[i], &was = sound.entries[i];
                EXPECT_EQ(entry.hash, was.hash);
                if (!entry.json || !was.json) {
                    EXPECT_EQ(entry.json, was.json);
                } else if (*entry.json != *was.json) {
                    EXPECT_TRUE(zeros && i + 1 == salvaged.entries.size()) << *entry.json;
                    EXPECT_FALSE(nlohmann::json::accept(*entry.json)) << *entry.json;
                }
            }
            if (!zeros) {
                EXPECT_GE(salvaged.entries.size(), kept);
                kept = salvaged.entries.size();
            }
        }
    }
    EXPECT_EQ(kept, sound.entries.size());  // once the last entry is whole, only the list that repeats them is cut
}

}  // namespace
}  // namespace Varnholt
