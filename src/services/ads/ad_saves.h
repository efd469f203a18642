// What advertising keeps in the save file.
#pragma once

#include "core/save/save_object.h"

namespace Varnholt::Framework::Core {

struct AdSave final : ISaveObject {
    static constexpr std::string_view kName = "advertisement_forced_ad";

    double ForcedAdDisabledUntil = 0;  // a TimeUtils stamp; 0 for not disabled, -1 for good
};
BOOST_DESCRIBE_STRUCT(AdSave, (), (ForcedAdDisabledUntil))

struct RewardVideo final : ISaveObject {
    int MaxFreeAdsReward = 9;
    int FreeCoinRewardUsed = 0;
};
BOOST_DESCRIBE_STRUCT(RewardVideo, (), (MaxFreeAdsReward, FreeCoinRewardUsed))

}  // namespace Varnholt::Framework::Core
