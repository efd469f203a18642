// One thing that the player receives. A new kind is a described subclass with a line in rewards_map.cpp.
#pragma once

#include "economy/rewards/reward_preview.h"

namespace engine {
class JsonReader;
}

namespace Varnholt::Framework::Core {

class Reward {
public:
    virtual ~Reward() = default;

    // Changes the player's state at once.
    virtual void ApplyReward() = 0;
    virtual RewardPreviews GetRewardPreviews() const { return {}; }
    // True once there is no point in offering it.
    virtual bool CheckDisableState() const { return false; }
};

// In settings a reward is its class and its fields: {"kind": "LivesReward", "livesAmount": 2}.
void ReadJson(const JsonReader& in, std::shared_ptr<Reward>& reward);

}  // namespace Varnholt::Framework::Core
