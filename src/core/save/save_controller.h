// Keeps every save object in one file. An owner fetches its object once, changes it in place and marks the save as
// required; the file is written periodically, when the game loses focus, and when a save is forced.
#pragma once

#include "core/name_hash.h"
#include "core/save/global_save.h"

namespace Varnholt::Framework::Core {

class SaveController {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save";
    static constexpr float kUseGameClock = -1;

    static inline StaticEvent<> OnSaveLoaded;

    // A delay of 0 or less turns the periodic save off.
    static void Init(float autoSaveDelay, bool clearSave = false, float overrideTime = kUseGameClock);
    // Does nothing once a save is loaded.
    static void Load(float time);
    // Starts from an empty record; the file stays until the next save.
    static void InitClear(float time);
    static void UnloadStatic();

    // Before the save is loaded these log an error and give an empty reference.
    template <std::derived_from<ISaveObject> T>
    static Ref<T> GetSaveObject(std::int32_t hash) {
        GlobalSave* save = LoadedSave();
        return save ? &save->GetSaveObject<T>(hash) : nullptr;
    }
    template <std::derived_from<ISaveObject> T>
    static Ref<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(NameHash(uniqueName));
    }
    // For a type that names itself: `static constexpr std::string_view FullName = "Varnholt.Framework.LevelSave";`
    template <std::derived_from<ISaveObject> T>
    static Ref<T> GetSaveObject() {
        return GetSaveObject<T>(T::FullName);
    }

    static void MarkAsSaveIsRequired();
    // Flushes on this thread and writes on another. After a failed write the save is required again, as it is after
    // a change of a record in RecordFiles, whose text the write carries; a change is also saved at the end of its
    // frame.
    static void Save(bool forceSave = false, bool useThreads = true);
    // Returns when every write that was started has ended. Shutdown waits in the same way.
    static void WaitForWrites();
    // A forced save, waited for: whether the record is on disk now. False before a save is loaded. A failed write is
    // tried again later, as any is; this only says whether the disk takes a write at this moment.
    static bool SaveAndWait();

    // These two write on the calling thread and leave the exit time alone.
    static void SaveCustom(GlobalSave* record);
    static void PresetsSave(std::string_view fullFileName);

    // The file as it is now, in a record of its own.
    static GlobalSave GetGlobalSave();
    static void DeleteSaveFile();
    static void UpdateTime(float time);
    static void Info();

    static bool IsSaveLoaded();
    static bool IsSaveRequired();
    // How much of the save file could not be read, at the load or by a fetch since; the player is told of it.
    static SaveSnapshot::Damage Damage();
    static float GameTime();
    static DateTime LastExitTime();

private:
    class EngineCallbackReceiver;

    static GlobalSave* LoadedSave();
};

}  // namespace Varnholt::Framework::Core
