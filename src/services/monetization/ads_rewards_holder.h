// An offer whose price is a rewarded video.
#pragma once

#include "economy/rewards/rewards_holder.h"

namespace engine {
class Button;
}

namespace Varnholt {
class WatchAdsPower;
}

namespace Varnholt::Framework::Core {

class AdsRewardsHolder final : public RewardsHolder {
public:
    std::string rewardID;
    Ref<Button> adsButton;
    bool disableAfterPurchase = false;
    std::string analyticsEvent = "Default";  // the placement

    void OnPurchased();

private:
    void OnStart() override;
    void OnVideoWatched();

    Ref<WatchAdsPower> _watchAdsPower;  // counts the uses, where the offer has a daily limit
};

}  // namespace Varnholt::Framework::Core
