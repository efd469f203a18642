// The reward that adds power-ups. In settings:
//     {"kind": "PUReward", "powerUps": [{"powerUpType": "Hammer", "amount": 3}]}
#pragma once

#include <vector>

#include "economy/rewards/reward.h"
#include "game/powerups/pu_type.h"

namespace Varnholt {

class PUReward final : public Core::Reward {
public:
    static constexpr int PREVIEW_SORTING_ORDER = 0;

    struct PUData {
        PUType powerUpType = PUType::FreezeTimer;
        int amount = 0;

        BOOST_DESCRIBE_CLASS(PUData, (), (powerUpType, amount), (), ())
    };

    std::vector<PUData> powerUps;

    PUReward() = default;
    explicit PUReward(std::vector<PUData> powerUps) : powerUps(std::move(powerUps)) {}

    void ApplyReward() override;
    RewardPreviews GetRewardPreviews() const override;
};
BOOST_DESCRIBE_STRUCT(PUReward, (), (powerUps))

}  // namespace Varnholt
