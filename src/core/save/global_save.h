// The record of the save file: every save object, the play time and the time of the last exit.
#pragma once

#include <deque>

#include "core/save/saved_data_container.h"
#include "engine/base/event.h"
#include "engine/serial/date_time.h"

namespace Varnholt::Framework::Core {

class GlobalSave {
public:
    // Raised by the first fetch that could not read all of its entry's text, in a record whose file was read whole.
    Event<> OnEntryDamaged;

    GlobalSave() = default;
    explicit GlobalSave(const SaveSnapshot& stored);
    GlobalSave(GlobalSave&&) = default;
    GlobalSave& operator=(GlobalSave&&) = default;

    // Starts counting play time from that reading of the clock.
    void Init(float now);
    void Flush(bool updateLastExitTime);
    // The record as of the last flush; later changes do not reach it.
    SaveSnapshot Snapshot() const;
    void Info() const;

    // The same object at every call. Throws std::bad_cast when the key was first fetched as another type.
    template <std::derived_from<ISaveObject> T>
    T& GetSaveObject(std::int32_t hash) {
        return dynamic_cast<T&>(Fetch(hash, SaveObjectType::Of<T>()));
    }

    // Whether the record has the entry, fetched or not.
    bool Contains(std::int32_t hash) const;
    // Moves the entry ahead of the others in the file, where a file cut short keeps it longest. Entries are found by
    // their hash, so a file of any order reads the same.
    void PutFirst(std::int32_t hash);

    float GameTime() const { return gameTime + (time - lastFlushTime); }
    DateTime LastExitTime() const { return lastExitTime; }
    float Time() const { return time; }
    void SetTime(float now) { time = now; }
    // How much of the file could not be read, by the load or by a fetch since.
    SaveSnapshot::Damage Damage() const { return damage; }

private:
    ISaveObject& Fetch(std::int32_t hash, const SaveObjectType& type);

    std::deque<SavedDataContainer> saveObjectsList;  // entries stay in place when an object's Flush fetches another
    float gameTime = 0;
    DateTime lastExitTime;
    float lastFlushTime = 0;
    float time = 0;
    SaveSnapshot::Damage damage = SaveSnapshot::Damage::None;
};

}  // namespace Varnholt::Framework::Core
