#include "economy/rewards/rewards_set.h"

namespace Varnholt::Framework {

void RewardsSet::ApplyReward() {
    // By index, and through a copy of the pointer: a reward's listeners may change the list.
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (const auto reward = rewards[i]) reward->ApplyReward();
    }
    RewardRecieved();
}

RewardPreviews RewardsSet::GetPreviews() const {
    RewardPreviews all;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        const RewardPreviews previews = reward->GetRewardPreviews();
        all.insert(all.end(), previews.begin(), previews.end());
    }
    return all;
}

}  // namespace Varnholt::Framework
