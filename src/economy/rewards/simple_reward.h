// Single rewards, for settings that need no set.
#pragma once

#include "economy/rewards/reward.h"
#include "economy/rewards/reward_view.h"

namespace Varnholt::Framework {

struct SimpleReward {
    std::shared_ptr<Core::Reward> reward;  // may be null

    void ApplyReward() const;
    // The first one, or null.
    std::shared_ptr<const IRewardPreview> GetPreview() const;
};
BOOST_DESCRIBE_STRUCT(SimpleReward, (), (reward))

// A reward with its view. It is the view's holder, so it must stay where it is after Init.
class SingleReward final : public IRewardHolder {
public:
    std::shared_ptr<Core::Reward> reward;
    std::shared_ptr<RewardView> rewardView;

    void Init();
    void ApplyReward() const;

    bool IsDirty() const override { return isDirty; }
    void MarkAsDirty() override { isDirty = true; }

private:
    bool isDirty = false;
};

}  // namespace Varnholt::Framework
