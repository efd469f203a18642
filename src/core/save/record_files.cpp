#include "core/save/record_files.h"

#include <algorithm>

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework::Core {
namespace {

Static<std::shared_ptr<RecordFiles>> shared;

platform::Files& Files() {
    return *Device().files;
}

// A path from PathOf is the folder's, so it keeps its name below the folder.
std::string NameInFolder(const std::string& path) {
    const std::string& folder = Files().Folder();
    return path.starts_with(folder + "/") ? path.substr(folder.size() + 1) : path;
}

}  // namespace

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

// The text that was read may be one that its file lacks yet: it is written there first, to be renamed with it.
std::string RecordFiles::SetAside(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    const auto found = records.find(path);
    if (found == records.end()) return Files().SetAside(path);
    if (found->second.isDeleted) throw platform::FileError("there is no record to set aside at " + path);
    if (!found->second.isOnDisk) Files().Write(path, found->second.text);
    std::string aside = Files().SetAside(path);
    Change(path, {}, true);
    found->second.isOnDisk = true;
    return aside;
}

bool RecordFiles::IsSaveDue() {
    const std::lock_guard lock(mutex);
    return isSaveDue;
}

bool RecordFiles::IsAnyHeld() {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(records, [](const auto& entry) { return !entry.second.isOnDisk; });
}

std::vector<RecordFilesSave::Copy> RecordFiles::Turn::Copies() const {
    std::vector<RecordFilesSave::Copy> copies;
    for (const auto& [path, record] : held) copies.push_back({NameInFolder(path), record.text, record.isDeleted});
    return copies;
}

RecordFiles::Turn RecordFiles::TakeTurn() {
    Turn turn{.files = Shared()};
    const std::lock_guard lock(turn.files->mutex);
    for (const auto& [path, record] : turn.files->records) turn.held.emplace(path, record);
    turn.files->isSaveDue = false;
    return turn;
}

// A text changed after the turn was taken may say that a prize was taken that this write of the save file lacks: it
// waits for the next one. Only the turn's own version is written, so the disk never goes back to an older text.
void RecordFiles::AfterSaveFile(const Turn& turn, bool isWritten) {
    if (!isWritten) return;
    const std::lock_guard lock(mutex);
    for (const auto& [path, carried] : turn.held) {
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
        const auto [entry, isNew] = records.try_emplace(path);
        if (!isNew) continue;
        Record& record = entry->second;
        record.text = copy.text;
        record.isDeleted = copy.deleted;
        record.isCommitted = true;
        std::optional<std::string> onDisk;
        try {
            onDisk = Files().Read(path);
            record.isOnDisk = record.isDeleted ? !onDisk : onDisk == record.text;
        } catch (const platform::FileError&) {  // unreadable: put back like a damaged one
            record.isOnDisk = false;
        }
        if (record.isOnDisk) continue;
        Log::Warning("{} differs from the save file's copy of it, and is put back", path);
        if (onDisk && !Json::TryParse(*onDisk)) KeepDamaged(path);
        WriteFile(path, record);
    }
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

// A damaged file is kept for whoever looks into what damaged it, as every unreadable file of the folder is.
void RecordFiles::KeepDamaged(const std::string& path) {
    try {
        Log::Warning("{} can't be read, and is kept as {}", path, Files().SetAside(path));
    } catch (const platform::FileError& failure) {
        Log::Error("{}", failure.what());
    }
}

bool RecordFiles::WriteFile(const std::string& path, Record& record) {
    try {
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

}  // namespace Varnholt::Framework::Core
