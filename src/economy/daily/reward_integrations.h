// Examples of listening for claims: each logs the prize and adds its amount to a total in the preferences.
#pragma once

#include "economy/daily/daily_rewards.h"
#include "economy/daily/timed_rewards.h"
#include "engine/app/preferences.h"
#include "engine/base/log.h"

namespace Varnholt::Framework {

// Listens to the T with instance id 0, which must be loaded by the time this is enabled.
template <class T>
class RewardIntegration final : public Component {
public:
    static constexpr std::string_view kTotalKey = "MY_REWARD_KEY";

private:
    void OnEnable() override {
        source = T::GetInstance(0);
        source->onClaimPrize.Add(this, &RewardIntegration::OnClaimPrize);
    }
    void OnDisable() override {
        if (source) source->onClaimPrize.RemoveAll(this);
    }

    void OnClaimPrize(int which) {
        const Framework::Reward& prize = source->GetReward(which);
        Log::Info(prize.unit);
        Log::Info(std::to_string(prize.reward));
        Preferences::SetInt(kTotalKey, Preferences::GetInt(kTotalKey) + prize.reward);
        Preferences::Save();
    }

    Ref<T> source;
};

using IntegrationDailyRewards = RewardIntegration<DailyRewards>;
using IntegrationTimedRewards = RewardIntegration<TimedRewards>;

}  // namespace Varnholt::Framework
