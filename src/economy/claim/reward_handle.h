// Turns reward rows into this game's coins, power-ups and lives.
#pragma once

#include "economy/claim/reward_base_handle.h"

namespace Varnholt::Framework {

class RewardHandle final : public RewardBaseHandle {
public:
    void SetReward(const std::vector<RewardItem>& items, bool isDouble) override;
    void SetReward(const RewardStepData& step, bool isDouble) override;
    void SetReward(const RewardItem& item, bool isDouble) override;

    // Shows nothing. Returns the row as it was granted.
    static RewardItem GiveReward(RewardItem item, bool isDouble);
};

}  // namespace Varnholt::Framework
