#include "core/save/record_files.h"

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

Static<std::shared_ptr<RecordFiles>> shared;

platform::Files& Files() {
    return *Device().files;
}

}  // namespace

std::shared_ptr<RecordFiles> RecordFiles::Shared() {
    if (!*shared) *shared = std::make_shared<RecordFiles>();
    return *shared;
}

// Under the lock, so that a held text that is being written meanwhile is read from one place or the other.
std::optional<std::string> RecordFiles::Read(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    if (const auto found = held.find(path); found != held.end()) return found->second.text;
    return Files().Read(path);
}

bool RecordFiles::Exists(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    return held.contains(path) || Files().Exists(path);
}

bool RecordFiles::Write(std::string_view name, std::string text) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    if (isSaveFileBehind) {
        HoldLocked(path, std::move(text));
        return false;
    }
    try {
        Files().Write(path, text);
    } catch (const platform::FileError&) {
        HoldLocked(path, std::move(text));
        throw;
    }
    held.erase(path);
    return true;
}

void RecordFiles::Hold(std::string_view name, std::string text) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    HoldLocked(path, std::move(text));
}

bool RecordFiles::Delete(std::string_view name) {
    const std::string path = Files().PathOf(name);
    const std::lock_guard lock(mutex);
    const bool wasHeld = held.erase(path) > 0;
    return Files().Delete(path) || wasHeld;
}

bool RecordFiles::IsAnyHeld() {
    const std::lock_guard lock(mutex);
    return !held.empty();
}

RecordFiles::Turn RecordFiles::TakeTurn() {
    Turn turn{.files = Shared()};
    const std::lock_guard lock(turn.files->mutex);
    turn.held = turn.files->held;
    return turn;
}

// A text held after the turn was taken may say that a prize was taken that this write of the save file lacks: it
// waits for the next one. Only the turn's own version is written, so the disk never goes back to an older text.
void RecordFiles::AfterSaveFile(const Turn& turn, bool isWritten) {
    const std::lock_guard lock(mutex);
    isSaveFileBehind = !isWritten;
    if (!isWritten) return;
    for (const auto& [path, text] : turn.held) {
        const auto now = held.find(path);
        if (now == held.end() || now->second.version != text.version) continue;
        try {
            Files().Write(path, text.text);
        } catch (const platform::FileError& failure) {
            Log::Error("{} is still not written: {}", path, failure.what());
            continue;
        }
        held.erase(now);
        Log::Info("{} is written after the save file", path);
    }
}

void RecordFiles::HoldLocked(const std::string& path, std::string text) {
    const auto [entry, isNew] = held.try_emplace(path);
    entry->second = {std::move(text), ++versions};
    if (isNew) Log::Info("{} is kept in memory until it can follow the save file to the disk", path);
}

}  // namespace Varnholt::Framework::Core
