/*
 * Keeps the waiting rewards in one list shared by the whole program, in order of arrival, until
 * Clear empties it.
 */
#include "economy/flow/reward_flow_queue.h"

#include <algorithm>

#include "engine/base/statics.h"

namespace Varnholt::Framework {
namespace {

Static<std::vector<FlowReward>> rewards;

}  // namespace

void RewardFlowQueue::AddReward(FlowReward reward) {
    // Type and icon both count in the comparison, so only an exact repeat is dropped.
    if (std::ranges::count(*rewards, reward) == 0) rewards->push_back(reward);
}

// Refers to the live list, so a later AddReward or Clear shows through it and can invalidate
// iterators.
const std::vector<FlowReward>& RewardFlowQueue::GetRewards() {
    return *rewards;
}

void RewardFlowQueue::Clear() {
    rewards->clear();
}

}  // namespace Varnholt::Framework
