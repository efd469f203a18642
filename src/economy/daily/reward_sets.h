// What daily and timed rewards hand out.
#pragma once

#include "economy/claim/reward_item.h"

namespace Varnholt::Framework {

// A plain row that names a prize and grants nothing itself. Not to be confused with Core::Reward.
struct Reward {
    std::string unit;
    int reward = 0;
    Sprite sprite;

    std::string ToString() const { return std::to_string(reward) + " " + unit; }
};
BOOST_DESCRIBE_STRUCT(Reward, (), (unit, reward, sprite))

struct RewardListBase {
    std::vector<RewardStepData> steps;

    // Of every item of every step, in order.
    std::vector<Sprite> GetRewardSprite() const;
    std::vector<std::string> GetRewardText() const;
};
BOOST_DESCRIBE_STRUCT(RewardListBase, (), (steps))

struct DailyRewardSet : RewardListBase {
    RewardItem FinalRewardSet;  // the bonus that comes with the last step
};
BOOST_DESCRIBE_STRUCT(DailyRewardSet, (RewardListBase), (FinalRewardSet))

struct DayRewards {
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(DayRewards, (), (rewards))

}  // namespace Varnholt::Framework
