/*
 * Takes a save file apart, changes one entry and writes the whole file anew, so that the result is
 * still a well-formed save around the damaged copy. Entries are found by the hash of their save
 * object's name. EntryIn changes nothing: it tells where an entry's text lies, for tests that
 * damage the bytes themselves.
 */
#include "support/save_file.h"

#include <algorithm>

#include "core/name_hash.h"
#include "core/save/format/save_snapshot.h"
#include "engine/serial/json.h"

namespace test {
namespace {

using namespace Varnholt::Framework::Core;

const std::int32_t kCopiesHash = NameHash(RecordFilesSave::FullName);

SaveSnapshot::Entry& EntryOf(SaveSnapshot& snapshot, std::int32_t hash) {
    const auto found = std::ranges::find(snapshot.entries, hash, &SaveSnapshot::Entry::hash);
    // Throws rather than adding an entry, so a test can't go on with a save that lacks what it
    // means to damage.
    if (found == snapshot.entries.end()) throw std::runtime_error("the save has no such entry");
    return *found;
}

}  // namespace

void EditRecordCopies(const TempFolder& data, const std::function<void(Copies&)>& edit) {
    SaveSnapshot snapshot = SaveSnapshot::Decode(data.Read("save").value());
    SaveSnapshot::Entry& entry = EntryOf(snapshot, kCopiesHash);
    auto copies = engine::FromJson<RecordFilesSave>(*entry.json);
    edit(copies.records);
    // The entry points to a constant string, so the changed text comes as a new one.
    entry.json = std::make_shared<const std::string>(engine::ToJson(copies));
    data.Write("save", snapshot.Encode());
}

void EditRecordCopy(const TempFolder& data, std::string_view file, const std::function<void(std::string&)>& edit) {
    EditRecordCopies(data, [&](Copies& copies) {
        const auto copy = std::ranges::find(copies, file, &RecordFilesSave::Copy::file);
        if (copy == copies.end()) throw std::runtime_error("the save has no copy of " + std::string(file));
        edit(copy->text);
    });
}

Span EntryIn(const std::string& save, std::string_view fullName) {
    SaveSnapshot snapshot = SaveSnapshot::Decode(save);
    const std::string& text = *EntryOf(snapshot, NameHash(fullName)).json;
    // Looks for the entry's decoded text among the raw bytes, which works only where the file
    // holds it unchanged. `end` is one past the last byte: 40 bytes found at 100 give 100 and 140.
    const std::size_t begin = save.find(text);
    if (begin == std::string::npos) throw std::runtime_error("the entry's text is not in the file as it is");
    return {begin, begin + text.size()};
}

}  // namespace test
