#include "core/save/record_files.h"

#include <algorithm>

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

Static<std::shared_ptr<RecordFiles>> shared;

// Filled before main by the records' owners, and only read after: the kinds are those of the program, in any run.
std::map<std::string, RecordFiles::Check, std::less<>>& Kinds() {
    static std::map<std::string, RecordFiles::Check, std::less<>> kinds;
    return kinds;
}

platform::Files& Files() {
    return *Device().files;
}

// A path from PathOf is the folder's, so it keeps its name below the folder.
std::string NameInFolder(const std::string& path) {
    const std::string& folder = Files().Folder();
    return path.starts_with(folder + "/") ? path.substr(folder.size() + 1) : path;
}

}  // namespace

RecordFiles::Kind::Kind(std::string_view name, Reader read) {
    Kinds().insert_or_assign(std::string(name), [read = std::move(read)](std::string_view text) {
        try {
            return !text.empty() && (read(text), true);
        } catch (const std::exception&) {
            return false;
        }
    });
}

std::shared_ptr<RecordFiles> RecordFiles::Shared() {
    if (!*shared) *shared = std::make_shared<RecordFiles>();
    return *shared;
}

// Under the lock, so that a text that is being written meanwhile is read from one place or the other.
std::optional<std::string> RecordFiles::Read(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    if (const auto found = records.find(path); found != records.end()) {
        if (found->second.isDeleted) return std::nullopt;
        return found->second.text;
    }
    return Files().Read(path);
}

bool RecordFiles::Exists(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    if (const auto found = records.find(path); found != records.end()) return !found->second.isDeleted;
    return Files().Exists(path);
}

bool RecordFiles::Write(std::string_view name, std::string text) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    Change(path, std::move(text), false);
    if (!isAttached) {
        Record& record = records.at(path);
        Files().Write(path, record.text);
        record.isOnDisk = true;
    }
    return records.at(path).isOnDisk;
}

bool RecordFiles::Delete(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    const auto found = records.find(path);
    if (found == records.end() ? !Files().Exists(path) : found->second.isDeleted) return false;
    Change(path, {}, true);
    if (!isAttached) {
        Files().Delete(path);
        records.at(path).isOnDisk = true;
    }
    return true;
}

// The latest text may be one that its file lacks yet, which a save carries or is about to: it is written straight to
// the name aside, and the record's own file is deleted as any deleted record is, once the save file says so. Before a
// save is loaded the deletion goes at once, as every change does then.
std::string RecordFiles::SetAside(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    const auto found = records.find(path);
    if (found != records.end() && found->second.isDeleted) {
        throw platform::FileError("there is no record to set aside at " + path);
    }
    std::string aside;
    if (found != records.end()) {
        aside = Files().KeepAside(path, found->second.text);
    } else if (!isAttached) {
        return Files().SetAside(path);
    } else if (const std::optional<std::string> text = Files().Read(path)) {
        aside = Files().KeepAside(path, *text);
    } else {
        throw platform::FileError("there is no record to set aside at " + path);
    }
    Change(path, {}, true);
    if (!isAttached) {
        Files().Delete(path);
        records.at(path).isOnDisk = true;
    }
    return aside;
}

bool RecordFiles::IsSaveDue() {
    const std::lock_guard lock(mutex);
    return isSaveDue;
}

bool RecordFiles::IsAnyFileBehindTheSave() {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(records, [](const auto& entry) { return !entry.second.isOnDisk; });
}

std::vector<RecordFilesSave::Copy> RecordFiles::Turn::Copies() const {
    std::vector<RecordFilesSave::Copy> copies;
    for (const auto& [path, record] : texts) copies.push_back({NameInFolder(path), record.text, record.isDeleted});
    return copies;
}

RecordFiles::Turn RecordFiles::TakeTurn() {
    Turn turn{.files = Shared()};
    const std::lock_guard lock(turn.files->mutex);
    for (const auto& [path, record] : turn.files->records) turn.texts.emplace(path, record);
    turn.files->isSaveDue = false;
    return turn;
}

// A text changed after the turn was taken may say that a prize was taken that this write of the save file lacks: it
// waits for the next one. Only the turn's own version is written, so the disk never goes back to an older text.
void RecordFiles::AfterSaveFile(const Turn& turn, bool isWritten) {
    if (!isWritten) return;
    const std::lock_guard lock(mutex);
    for (const auto& [path, carried] : turn.texts) {
        const auto now = records.find(path);
        if (now != records.end() && now->second.version == carried.version) now->second.isCommitted = true;
    }
    WriteLaggingLocked();
}

void RecordFiles::WriteLagging() {
    const std::lock_guard lock(mutex);
    WriteLaggingLocked();
}

void RecordFiles::AttachToSave(const std::vector<RecordFilesSave::Copy>& copies) {
    const std::lock_guard lock(mutex);
    isAttached = true;
    for (const RecordFilesSave::Copy& copy : copies) {
        std::string path;
        try {
            path = Files().PathOf(copy.file);
        } catch (const platform::FileError& failure) {
            Log::Error("The save's copy of {} is not put back: {}", copy.file, failure.what());
            continue;
        }
        const auto kind = Kinds().find(NameInFolder(path));
        if (kind == Kinds().end()) {
            Log::Error("The save holds a copy of {}, which is no record of the game's: it is not put back", path);
            continue;
        }
        if (records.contains(path)) continue;
        PutBack(path, copy, kind->second);
    }
}

// A copy that doesn't read as its record may be one that the save's damage reached: it is no better than a file that
// reads, which stands. A file that reads and differs from a copy that reads mostly lags behind the save, since its
// writes follow the save file's, but the save's damage may have reached the copy instead: it is kept aside as
// NAME.replaced before the copy goes over it, and a damaged one as NAME.damaged.
void RecordFiles::PutBack(const std::string& path, const RecordFilesSave::Copy& copy, const Check& reads) {
    std::optional<std::string> onDisk;
    bool isReadable = true;
    try {
        onDisk = Files().Read(path);
    } catch (const platform::FileError&) {  // unreadable: put back like a damaged one
        isReadable = false;
    }
    if (!copy.deleted && !reads(copy.text)) {
        Log::Error("The save's copy of {} doesn't read as its record, and is not put back", path);
        if (!onDisk || !reads(*onDisk)) return;
        Change(path, *onDisk, false);  // the next save carries the file's text in place of the copy
        records.at(path).isOnDisk = true;
        return;
    }
    Record& record = records[path];
    record.text = copy.text;
    record.isDeleted = copy.deleted;
    record.isCommitted = true;
    record.isOnDisk = isReadable && (record.isDeleted ? !onDisk : onDisk == record.text);
    if (record.isOnDisk) return;
    if (onDisk || !isReadable) record.keepFileAs = onDisk && reads(*onDisk) ? ".replaced" : ".damaged";
    Log::Warning("{} differs from the save file's copy of it, and is put back", path);
    WriteFile(path, record);
}

void RecordFiles::Change(const std::string& path, std::string text, bool isDeleted) {
    Record& record = records[path];
    record.text = std::move(text);
    record.isDeleted = isDeleted;
    record.version = ++versions;
    record.isCommitted = false;
    record.isOnDisk = false;
    isSaveDue = true;
}

bool RecordFiles::WriteFile(const std::string& path, Record& record) {
    try {
        // A file that the save's copy replaces is kept for whoever looks into what became of it.
        if (!record.keepFileAs.empty() && Files().Exists(path)) {
            Log::Warning("{} is kept as {}", path, Files().SetAside(path, record.keepFileAs));
        }
        record.keepFileAs = {};
        if (record.isDeleted) {
            Files().Delete(path);
        } else {
            Files().Write(path, record.text);
        }
    } catch (const platform::FileError& failure) {
        // Tried again with every save; the save file holds the text meanwhile, so once is enough to say so.
        if (std::exchange(record.failedVersion, record.version) != record.version) {
            Log::Error("{} is not written yet, and the save file keeps it meanwhile: {}", path, failure.what());
        }
        return false;
    }
    record.isOnDisk = true;
    Log::Info("{} is written after the save file", path);
    return true;
}

void RecordFiles::WriteLaggingLocked() {
    for (auto& [path, record] : records) {
        if (record.isCommitted && !record.isOnDisk) WriteFile(path, record);
    }
}

bool KeepAside(std::string_view path, std::string_view problem, const std::function<std::string()>& keep) {
    if (!problem.empty()) Log::Error("{} is unreadable: {}", path, problem);
    try {
        Log::Warning("{} is kept as {}", path, keep());
        return true;
    } catch (const platform::FileError& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

}  // namespace Varnholt::Framework::Core
