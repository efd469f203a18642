/*
 * Flattens the steps of a reward list into two parallel lists, icons and quantities as plain
 * decimal text, so that one index in both refers to the same item.
 */
#include "economy/daily/reward_sets.h"

namespace Varnholt::Framework {

std::vector<Sprite> RewardListBase::GetRewardSprite() const {
    std::vector<Sprite> icons;
    for (const RewardStepData& step : steps) {
        for (const RewardItem& item : step.items) icons.push_back(item.icon);
    }
    return icons;
}

std::vector<std::string> RewardListBase::GetRewardText() const {
    std::vector<std::string> quantities;
    for (const RewardStepData& step : steps) {
        for (const RewardItem& item : step.items) quantities.push_back(std::to_string(item.quantity));
    }
    return quantities;
}

}  // namespace Varnholt::Framework
