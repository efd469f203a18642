// The saved state of daily and timed rewards, one record for each instance id, and its three ways of being stored.
#pragma once

#include <algorithm>
#include <vector>

#include "core/save/save_object.h"

namespace Varnholt::Framework {

// Times are in the "O" form, and empty until they are first set.
struct DailyRewardsInstanceData {
    int instanceId = 0;
    std::string lastRewardTimeStr;
    int lastReward = 0;
    int debugHours = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardsInstanceData, (), (instanceId, lastRewardTimeStr, lastReward, debugHours))

struct TimedRewardsInstanceData {
    int instanceId = 0;
    std::string timedRewardsTimeStr;  // the start of the countdown
};
BOOST_DESCRIBE_STRUCT(TimedRewardsInstanceData, (), (instanceId, timedRewardsTimeStr))

template <class Record>
struct RewardRecordSet : ISaveObject {
    std::vector<Record> instances;

    Record& GetOrCreateInstance(int id) {
        const auto found = std::ranges::find(instances, id, &Record::instanceId);
        return found != instances.end() ? *found : instances.emplace_back(Record{.instanceId = id});
    }
};

struct DailyRewardsSaveData : RewardRecordSet<DailyRewardsInstanceData> {
    using Record = DailyRewardsInstanceData;
    static constexpr std::string_view FullName = "Varnholt.Framework.DailyRewardsSaveData";
    static constexpr std::string_view kFolder = "dailyrewards";
    static constexpr std::string_view kFileName = "dailyrewards_save.json";
    static constexpr std::string_view kPreferenceKey = "dailyrewards_save";
    static constexpr std::string_view kLogPrefix = "[DailyRewardsSave]";
};
BOOST_DESCRIBE_STRUCT(DailyRewardsSaveData, (), (instances))

struct TimedRewardsSaveData : RewardRecordSet<TimedRewardsInstanceData> {
    using Record = TimedRewardsInstanceData;
    static constexpr std::string_view FullName = "Varnholt.Framework.TimedRewardsSaveData";
    static constexpr std::string_view kFolder = "timedrewards";
    static constexpr std::string_view kFileName = "timedrewards_save.json";
    static constexpr std::string_view kPreferenceKey = "timedrewards_save";
    static constexpr std::string_view kLogPrefix = "[TimedRewardsSave]";
};
BOOST_DESCRIBE_STRUCT(TimedRewardsSaveData, (), (instances))

// Uses the storage that MiniGameSetting chooses. Failures are logged, and none throws.
template <class Data>
class RewardPersistence {
public:
    static constexpr std::string_view FILE_NAME = Data::kFileName;

    static std::string FolderPath();
    static std::string FilePath();

    // What can't be read is set aside, as a file or under a preference key ending in ".damaged", and gives a new set.
    static Data Load();
    static void Save(const Data& data);
    // Replaces one record, and leaves those of the other instances as they are stored.
    static void SaveInstance(const typename Data::Record& record);
    // From all three kinds of storage.
    static void Delete();
};

using DailyRewardsPersistence = RewardPersistence<DailyRewardsSaveData>;
using TimedRewardsPersistence = RewardPersistence<TimedRewardsSaveData>;

}  // namespace Varnholt::Framework
