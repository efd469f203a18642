/*
 * Builds the paths of presets from a tab and a name, and finds, labels and deletes presets on the
 * disk. Names go through PlainName before they join a path. The calls that take an identifier
 * first turn it into a path by scanning the identifier files, then work on that path. Nothing is
 * cached, so each lookup reads the disk again; the one piece of state is the flag that Remove
 * sets.
 */
#include "core/save/save_presets.h"

#include <filesystem>

#include "core/save/save_controller.h"
#include "engine/app/device.h"
#include "engine/base/log.h"

namespace Varnholt::Framework::Core {
namespace {

namespace fs = std::filesystem;

Static<bool> saveDataMofied;

// Keeps a name to one path level: "boss.1" passes, while "a/b" or ".." would lead to another
// folder and throws.
std::string PlainName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find(SavePresets::SEPARATOR) != name.npos) {
        throw platform::FileError("\"" + std::string(name) + "\" is not a name for a preset or a tab");
    }
    return std::string(name);
}

std::string MetaPath(std::string presetPath) {
    return presetPath.append(SavePresets::META_SUFFIX);
}

// The preset goes before its identifier. If the second deletion throws, the identifier left behind
// is one that IsSaveExistById clears up, and the flag stays as it was.
void Remove(const std::string& presetPath) {
    Device().files->Delete(presetPath);
    Device().files->Delete(MetaPath(presetPath));
    *saveDataMofied = true;
}

}  // namespace

bool SavePresets::SaveDataMofied() {
    return *saveDataMofied;
}

std::string SavePresets::GetSavePath() {
    return Device().files->PathOf(SaveController::SAVE_FILE_NAME);
}

std::string SavePresets::GetDirectoryPath() {
    return Device().files->PathOf(PRESETS_FOLDER_NAME);
}

std::string SavePresets::GetDirectoryPath(std::string_view tabName) {
    return Device().files->PathOf(std::string(PRESET_FOLDER_PREFIX) + PlainName(tabName));
}

std::string SavePresets::GetPresetPath(std::string_view saveName, std::string_view tabName) {
    return GetDirectoryPath(tabName) + SEPARATOR + PlainName(saveName);
}

// The whole text of an identifier file must equal the id. Where two presets share one, the first
// in directory order wins, and that order is unspecified. The result is the file's path without
// its suffix, so ".../Custom/boss.meta" gives ".../Custom/boss", whether or not that preset is
// still there.
std::string SavePresets::GetPresetPathById(std::string_view id) {
    for (const fs::directory_entry& tab : fs::directory_iterator(GetDirectoryPath())) {
        if (!tab.is_directory()) continue;
        for (const std::string& path : platform::ListFiles(tab.path(), META_SUFFIX)) {
            if (platform::ReadFile(path) == id) return path.substr(0, path.size() - META_SUFFIX.size());
        }
    }
    return {};
}

std::string SavePresets::GetFileName(std::string_view path) {
    return fs::path(path).filename();
}

// The whole parent path, not just its last part: "SavePresets/Custom/boss" gives
// "SavePresets/Custom".
std::string SavePresets::GetDirectoryName(std::string_view path) {
    return fs::path(path).parent_path();
}

void SavePresets::SetId(std::string_view name, std::string_view tabName, std::string_view id) {
    Device().files->Write(MetaPath(GetPresetPath(name, tabName)), id);
}

bool SavePresets::IsSaveExist(std::string_view saveName, std::string_view tabName) {
    return Device().files->Exists(GetPresetPath(saveName, tabName));
}

bool SavePresets::IsSaveExistById(std::string_view id) {
    const std::string path = GetPresetPathById(id);
    if (path.empty()) return false;
    if (Device().files->Exists(path)) return true;
    Device().files->Delete(MetaPath(path));
    return false;
}

void SavePresets::RemoveSave(std::string_view saveName, std::string_view tabName) {
    Remove(GetPresetPath(saveName, tabName));
}

// An unknown id removes nothing and leaves the flag alone.
void SavePresets::RemoveSaveById(std::string_view id) {
    const std::string path = GetPresetPathById(id);
    if (!path.empty()) Remove(path);
}

void SavePresets::LoadSaveById(std::string_view id) {
    const std::string path = GetPresetPathById(id);
    if (path.empty()) {
        Log::Error("[Save Presets]: Preset with id {} doesn\uFFFDt  exist!", id);
        return;
    }
    LoadSaveFromPath(path);
}

}  // namespace Varnholt::Framework::Core
