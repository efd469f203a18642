// The rewards that give lives, a higher maximum, or unlimited lives for a time.
#pragma once

#include "economy/rewards/reward.h"

namespace Varnholt::Framework {

// May take the count above the maximum.
class LivesReward : public Core::Reward {
public:
    int livesAmount = 1;

    LivesReward() = default;
    // Explicit, so a plain number does not turn into a reward unnoticed. In the initializer the
    // inner name is the parameter, which hides the field.
    explicit LivesReward(int livesAmount) : livesAmount(livesAmount) {}

    void ApplyReward() override;
    RewardPreviews GetRewardPreviews() const override;
};
// Code that reads the reward through its description sees only the fields listed here, so a new
// field has to be added to the list.
BOOST_DESCRIBE_STRUCT(LivesReward, (), (livesAmount))

class LivesMaxLivesReward : public Core::Reward {
public:
    // The new maximum itself, not an increase.
    int maxLivesAmount = 5;

    LivesMaxLivesReward() = default;
    explicit LivesMaxLivesReward(int maxLivesAmount) : maxLivesAmount(maxLivesAmount) {}

    void ApplyReward() override;
    RewardPreviews GetRewardPreviews() const override;
};
BOOST_DESCRIBE_STRUCT(LivesMaxLivesReward, (), (maxLivesAmount))

class LivesInfiniteModeReward : public Core::Reward {
public:
    // Fractions are allowed: 0.5 is applied as 30 seconds.
    float durationInMinutes = 60;

    LivesInfiniteModeReward() = default;
    explicit LivesInfiniteModeReward(float durationInMinutes) : durationInMinutes(durationInMinutes) {}

    void ApplyReward() override;
    RewardPreviews GetRewardPreviews() const override;
};
BOOST_DESCRIBE_STRUCT(LivesInfiniteModeReward, (), (durationInMinutes))

}  // namespace Varnholt::Framework
