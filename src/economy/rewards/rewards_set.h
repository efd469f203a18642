// Rewards that are granted together: a product's contents, or the prize of an offer. Whoever grants a set and
// whoever shows it share it through a std::shared_ptr.
#pragma once

#include "economy/rewards/reward.h"
#include "engine/base/event.h"

namespace Varnholt::Framework {

class RewardsSet {
public:
    std::vector<std::shared_ptr<Core::Reward>> rewards;  // entries may be empty
    std::string notes;                                   // for designers

    Event<> RewardRecieved;  // after every grant

    const std::vector<std::shared_ptr<Core::Reward>>& Rewards() const { return rewards; }

    void ApplyReward();
    RewardPreviews GetPreviews() const;
};
BOOST_DESCRIBE_STRUCT(RewardsSet, (), (rewards, notes))

}  // namespace Varnholt::Framework
