// Reward rows: a type and a quantity, as daily rewards, bundles and the piggy bank hand them out.
#pragma once

#include <vector>

#include "economy/rewards/reward_type.h"
#include "engine/render/sprite.h"

namespace Varnholt::Framework {

struct RewardItem {
    RewardType type = RewardType::Coins;
    int quantity = 0;
    Sprite icon;
};
BOOST_DESCRIBE_STRUCT(RewardItem, (), (type, quantity, icon))

// One step of a reward ladder.
struct RewardStepData {
    std::vector<RewardItem> items;
};
BOOST_DESCRIBE_STRUCT(RewardStepData, (), (items))

}  // namespace Varnholt::Framework
