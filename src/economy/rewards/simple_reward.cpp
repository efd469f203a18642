/*
 * Grants or previews a lone reward, treating a missing reward or view as nothing to do.
 */
#include "economy/rewards/simple_reward.h"

namespace Varnholt::Framework {

void SimpleReward::ApplyReward() const {
    if (reward) reward->ApplyReward();
}

std::shared_ptr<const IRewardPreview> SimpleReward::GetPreview() const {
    const RewardPreviews previews = reward ? reward->GetRewardPreviews() : RewardPreviews();
    // Further previews are dropped, and a reward without previews gives null just as a missing
    // reward does.
    return previews.empty() ? nullptr : previews.front();
}

void SingleReward::Init() {
    if (reward && rewardView) rewardView->Init(reward, this);
}

void SingleReward::ApplyReward() const {
    if (reward) reward->ApplyReward();
    if (rewardView) rewardView->OnPurchased();
}

}  // namespace Varnholt::Framework
