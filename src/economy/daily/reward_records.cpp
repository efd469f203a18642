/*
 * Loads and stores the reward records as JSON text or save objects, in the place that
 * MiniGameSetting names. ReadText, Write and SetAside each switch on that setting and have to
 * agree on where the data lies. Load checks what it reads and sets aside what it can't use;
 * SaveInstance builds on Load and Save to change one record among several.
 */
#include "economy/daily/reward_records.h"

#include "core/save/record_files.h"
#include "core/save/save_controller.h"
#include "economy/daily/mini_game_setting.h"
#include "engine/app/device.h"
#include "engine/app/preferences.h"
#include "engine/base/log.h"
#include "engine/serial/date_time.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework {
namespace {

bool IsTimeOrEmpty(const std::string& text) {
    return text.empty() || DateTime::Parse(text);
}

// A negative step is refused because CheckRewards would offer the one after it: -1 would give step
// 0, which means that nothing can be claimed.
bool IsSound(const DailyRewardsInstanceData& record) {
    return IsTimeOrEmpty(record.lastRewardTimeStr) && record.lastReward >= 0;
}

bool IsSound(const TimedRewardsInstanceData& record) {
    return IsTimeOrEmpty(record.timedRewardsTimeStr);
}

// Throws where the text holds no record that the rewards can go on from.
template <class Data>
Data Parse(std::string_view text) {
    auto data = FromJson<Data>(text);
    for (const auto& record : data.instances) {
        // One bad record rejects the whole set, so Load then starts all instances afresh.
        if (!IsSound(record)) throw std::runtime_error("A record holds an impossible value");
    }
    return data;
}

template <class Data>
std::string NameInFolder() {
    return std::string(Data::kFolder) + "/" + std::string(Data::kFileName);
}

// An empty file is no record: read, it starts the rewards afresh.
const RecordFiles::Kind kDailyFile{NameInFolder<DailyRewardsSaveData>(), Parse<DailyRewardsSaveData>};
const RecordFiles::Kind kTimedFile{NameInFolder<TimedRewardsSaveData>(), Parse<TimedRewardsSaveData>};

template <class Data>
Data& SaveObject() {
    return *SaveController::GetSaveObject<Data>();
}

// Empty when nothing is stored.
template <class Data>
std::string ReadText() {
    switch (MiniGameSetting::Instance().SaveType) {
        case MiniGameSaveType::PreferenceStore: return Preferences::GetString(Data::kPreferenceKey);
        case MiniGameSaveType::FrameworkSave: return ToJson(SaveObject<Data>());
        default: return RecordFiles::Shared()->Read(RewardPersistence<Data>::FilePath()).value_or("");
    }
}

template <class Data>
void Write(const Data& data) {
    switch (MiniGameSetting::Instance().SaveType) {
        case MiniGameSaveType::PreferenceStore:
            Preferences::SetString(Data::kPreferenceKey, ToJson(data));
            Preferences::Save();
            return;
        case MiniGameSaveType::FrameworkSave:
            // Only the records in memory change here, and the save is marked as due. Reaching the
            // disk takes a save by SaveController, which DailyRewards::StoreClaim asks for after
            // this.
            SaveObject<Data>().instances = data.instances;
            return SaveController::MarkAsSaveIsRequired();
        default: RecordFiles::Shared()->Write(RewardPersistence<Data>::FilePath(), ToJson(data, JsonStyle::Pretty));
    }
}

template <class Data>
void SetAside() {
    switch (MiniGameSetting::Instance().SaveType) {
        case MiniGameSaveType::FrameworkSave:
            // Without a loaded save there is nothing to keep a copy of, and an empty set must not
            // be written over it.
            if (!SaveController::IsSaveLoaded()) return;
            [[fallthrough]];
        case MiniGameSaveType::PreferenceStore:
            // The copy goes to the preferences for the framework save too. It has to come before
            // the Write below, which replaces the stored text with an empty set.
            Preferences::SetString(std::string(Data::kPreferenceKey) + ".damaged", ReadText<Data>());
            return Write(Data());
        default: RecordFiles::Shared()->SetAside(RewardPersistence<Data>::FilePath());
    }
}

}  // namespace

template <class Data>
std::string RewardPersistence<Data>::FolderPath() {
    return Device().files->PathOf(Data::kFolder);
}

template <class Data>
std::string RewardPersistence<Data>::FilePath() {
    return FolderPath() + "/" + std::string(FILE_NAME);
}

template <class Data>
Data RewardPersistence<Data>::Load() {
    try {
        const std::string text = ReadText<Data>();
        // Nothing stored is the normal first run, not a failure: it gives a new set without
        // logging or setting anything aside.
        if (text.empty()) return {};
        return Parse<Data>(text);
    } catch (const std::exception& failure) {
        Log::Error("{} Load failed: {}", Data::kLogPrefix, failure.what());
        Guarded(SetAside<Data>);
        return {};
    }
}

template <class Data>
void RewardPersistence<Data>::Save(const Data& data) {
    try {
        Write(data);
    } catch (const std::exception& failure) {
        Log::Error("{} Save failed: {}", Data::kLogPrefix, failure.what());
    }
}

template <class Data>
void RewardPersistence<Data>::SaveInstance(const typename Data::Record& record) {
    // Reads the stored set again instead of taking the caller's copy. If instances 0 and 1 each
    // loaded the set earlier, saving 0 from its own copy would undo what 1 has stored since.
    Data data = Load();
    data.GetOrCreateInstance(record.instanceId) = record;
    Save(data);
}

template <class Data>
void RewardPersistence<Data>::Delete() {
    // Caught on its own, so that a file that can't be deleted doesn't keep the preferences and the
    // save from being cleared.
    try {
        RecordFiles::Shared()->Delete(FilePath());
    } catch (const platform::FileError& failure) {
        Log::Warning("{} Delete failed: {}", Data::kLogPrefix, failure.what());
    }
    Preferences::DeleteKey(Data::kPreferenceKey);
    if (!SaveController::IsSaveLoaded()) return;
    SaveObject<Data>().instances.clear();
    SaveController::MarkAsSaveIsRequired();
}

// The member templates are defined in this source file, so each kind of data needs its
// instantiation here; a new one without it would fail to link.
template class RewardPersistence<DailyRewardsSaveData>;
template class RewardPersistence<TimedRewardsSaveData>;

}  // namespace Varnholt::Framework
