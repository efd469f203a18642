// A reward that can be claimed when a countdown has run out; claiming it starts the next countdown.
#pragma once

#include "economy/daily/daily_rewards_core.h"
#include "economy/daily/reward_records.h"
#include "economy/daily/reward_sets.h"

namespace Varnholt::Framework {

class TimedRewards final : public DailyRewardsCore<TimedRewards> {
public:
    DateTime lastRewardTime;      // the start of the countdown
    TimeSpan timer;               // what is left of it
    float maxTime = 3600;         // its length in seconds
    bool isRewardRandom = false;  // for whoever picks the index to claim
    std::vector<Framework::Reward> rewards;
    Event<> onCanClaim;
    Event<int> onClaimPrize;  // with the index that was claimed
    bool canClaim = false;

    void LoadTimerData();
    void CheckCanClaim();
    void TickTime() override;
    void ClaimReward(int rewardIdx);
    // Makes the reward claimable now.
    void Reset();

    // "hh:mm:ss", after "dd days " from one day on.
    std::string GetFormattedTime() const;
    using RewardClock::GetFormattedTime;
    const Framework::Reward& GetReward(int index) const { return rewards.at(index); }
    TimedRewardsSaveData& SaveData();

private:
    void OnClockReady() override;
    void OnPauseChanged(bool isPaused) override;

    TimeSpan Length() const { return TimeSpan::FromSeconds(maxTime); }
    TimedRewardsInstanceData& Record() { return SaveData().GetOrCreateInstance(instanceId); }
    void StoreStart(const std::string& start);

    std::optional<TimedRewardsSaveData> _saveData;
};
BOOST_DESCRIBE_STRUCT(TimedRewards, (RewardClock), (maxTime, isRewardRandom, rewards))

}  // namespace Varnholt::Framework
