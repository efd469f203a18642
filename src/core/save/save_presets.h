// Named copies of the save file, for developers: SavePresets/TAB/NAME, with its identifier in NAME.meta.
// A name or a tab that is not a plain file name throws platform::FileError, as does a failure of the disk.
#pragma once

#include <string>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

class SavePresets {
public:
    static constexpr std::string_view PRESETS_FOLDER_NAME = "SavePresets";
    static constexpr std::string_view PRESET_FOLDER_PREFIX = "SavePresets/";
    static constexpr std::string_view DEFAULT_DIRECTORY = "Custom";
    static constexpr std::string_view META_SUFFIX = ".meta";
    static constexpr char SEPARATOR = '/';

    // Whether a preset has been removed in this run.
    static bool SaveDataMofied();

    static std::string GetSavePath();
    static std::string GetDirectoryPath();
    static std::string GetDirectoryPath(std::string_view tabName);
    static std::string GetPresetPath(std::string_view saveName, std::string_view tabName = DEFAULT_DIRECTORY);
    // Empty when no preset has that identifier; throws when there is no presets folder at all.
    static std::string GetPresetPathById(std::string_view id);
    static std::string GetFileName(std::string_view path);
    static std::string GetDirectoryName(std::string_view path);

    static void SetId(std::string_view name, std::string_view tabName, std::string_view id);
    static bool IsSaveExist(std::string_view saveName, std::string_view tabName = DEFAULT_DIRECTORY);
    // Deletes an identifier that has outlived its preset.
    static bool IsSaveExistById(std::string_view id);
    static void RemoveSave(std::string_view saveName, std::string_view tabName = DEFAULT_DIRECTORY);
    static void RemoveSaveById(std::string_view id);
    static void LoadSaveById(std::string_view id);

    // Making and restoring presets is an editor's job. In the game these do nothing, so that game code may mark the
    // moments worth a preset without filling a player's data folder.
    static void CreateSave(std::string_view /*saveName*/, std::string_view /*tabName*/ = DEFAULT_DIRECTORY,
                           std::string_view /*id*/ = {}) {}
    static void CreateSavePreset(std::string_view /*saveName*/, std::string_view /*tabName*/ = DEFAULT_DIRECTORY) {}
    static void LoadSave(std::string_view /*saveName*/, std::string_view /*tabName*/ = DEFAULT_DIRECTORY) {}
    static void LoadSaveFromPath(std::string_view /*presetPath*/) {}
};

}  // namespace Varnholt::Framework::Core
