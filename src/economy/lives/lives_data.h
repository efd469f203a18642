// How lives are tuned and previewed, and the remote section that overrides the tuning.
#pragma once

#include "core/remote_config/remote_config_data.h"
#include "economy/rewards/reward_preview.h"

namespace Varnholt::Framework {

struct LivesData {
    int maxLivesCount = 5;
    int oneLifeRestorationDuration = 1200;  // seconds

    Sprite rewardPreviewSprite;
    RewardPreviewTemplate rewardPreviewTemplate;
    RewardPreviewTemplate rewardMaxLivesPreviewTemplate;
    RewardPreviewTemplate rewardInfiniteModePreviewTemplate;
};
BOOST_DESCRIBE_STRUCT(LivesData, (), (maxLivesCount, oneLifeRestorationDuration, rewardPreviewSprite))

struct LivesRemoteConfigData final : RemoteConfigData {
    int maxCount = 5;      // for a player whose maximum is not stored yet
    int resetTime = 1200;  // seconds
    // What a refill costs.
    std::string currency = "Coins";
    int price = 900;

    std::string_view Key() const override { return "lives"; }
};
BOOST_DESCRIBE_STRUCT(LivesRemoteConfigData, (), (maxCount, resetTime, currency, price))

}  // namespace Varnholt::Framework
