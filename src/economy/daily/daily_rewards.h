// The daily ladder: one step every 24 hours, however many days are missed, and from the start again after the last.
// It keeps the state and announces claims; a listener grants the prizes.
#pragma once

#include "economy/daily/daily_rewards_core.h"
#include "economy/daily/reward_records.h"
#include "economy/daily/reward_sets.h"

namespace Varnholt::Framework {

class DailyRewards final : public DailyRewardsCore<DailyRewards> {
public:
    std::vector<Framework::Reward> rewards;  // one for each step: their number is the ladder's length
    std::vector<RewardStepData> CurrentRewardSet;
    std::vector<DailyRewardSet> RewardSets;  // the first is used
    DateTime lastRewardTime;
    int availableReward = 0;  // the step that can be claimed now, from 1; 0 for none
    int lastReward = 0;       // the last step claimed in this cycle
    bool keepOpen = true;     // the panel opens by itself even with nothing to claim
    bool resetPrize = true;   // for design tools
    Event<int> onClaimPrize;  // with the step, from 1
    TimeSpan debugTime;       // added to `now`

    void CheckRewards();
    void ClaimPrize();
    void Reset();
    void LoadDebugTime();
    // Until the next step can be claimed; zero or less once it can.
    TimeSpan GetTimeDifference() const;
    // The steps claimed so far, which goes back only with the first claim of a new cycle.
    int GetRemainingDays() { return Record().lastReward; }

    // These throw std::out_of_range for a step or a set that the settings lack.
    void SetCurrentRewardSet() { CurrentRewardSet = RewardSets.at(0).steps; }
    const Framework::Reward& GetReward(int day) const { return rewards.at(day - 1); }
    const std::vector<RewardItem>& GetRewardList(int index);
    const RewardItem& GetFinalReward() const { return RewardSets.at(0).FinalRewardSet; }
    int GetTotalDays() const { return static_cast<int>(RewardSets.at(0).steps.size()); }

    DailyRewardsSaveData& SaveData();

private:
    void OnClockReady() override;
    void OnPauseChanged(bool isPaused) override;

    DailyRewardsInstanceData& Record() { return SaveData().GetOrCreateInstance(instanceId); }
    void StoreClaim(int day);

    std::optional<DailyRewardsSaveData> _saveData;
};
BOOST_DESCRIBE_STRUCT(DailyRewards, (RewardClock), (rewards, RewardSets, keepOpen, resetPrize))

// Refuses a ladder without days, and a first reward set with fewer steps than `rewards` has days: the claim of such
// a day would fail halfway.
void ReadJson(const JsonReader& in, DailyRewards& ladder);

}  // namespace Varnholt::Framework
