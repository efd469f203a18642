// The rewards of a level's end, which wait to fly to their counters in the next scene.
#pragma once

#include <vector>

#include "economy/rewards/reward_type.h"
#include "engine/render/sprite.h"

namespace Varnholt::Framework {

struct FlowReward {
    RewardType RwType = RewardType::Coins;
    Sprite icon{};  // flies in place of the type's own, when there is one

    bool operator==(const FlowReward&) const = default;
};

class RewardFlowQueue {
public:
    // Nothing, when one of that type waits already.
    static void AddReward(FlowReward reward);
    static const std::vector<FlowReward>& GetRewards();
    static bool HasRewards() { return !GetRewards().empty(); }
    static void Clear();
};

}  // namespace Varnholt::Framework
