// The scene's granter of reward rows: RewardBaseHandle::Instance()->SetReward(rows, isDouble).
#pragma once

#include "core/generic_singleton_class.h"
#include "economy/claim/reward_item.h"
#include "economy/flow/reward_flow_queue.h"

namespace Varnholt::Framework {

class RewardBaseHandle : public GenericSingletonClass<RewardBaseHandle> {
public:
    static inline StaticEvent<const RewardStepData&> UpdateReward;  // before a step is granted

    // What flies to the counters when the claim popup closes.
    static std::vector<FlowReward>& FlowRewards() { return *flowRewards; }

    // Each grants the rows, twice over if asked, and shows them in the claim popup.
    virtual void SetReward(const std::vector<RewardItem>& items, bool isDouble) = 0;
    virtual void SetReward(const RewardStepData& step, bool isDouble) = 0;
    virtual void SetReward(const RewardItem& item, bool isDouble) = 0;

private:
    static inline Static<std::vector<FlowReward>> flowRewards;
};

}  // namespace Varnholt::Framework
