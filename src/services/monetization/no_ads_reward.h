// The reward that switches banners and interstitials off, and its view.
#pragma once

#include "economy/rewards/reward.h"
#include "economy/rewards/reward_view.h"
#include "engine/serial/describe.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework::Core {

// disableAdsForever is looked at first in ApplyReward, the preview and the view's text. So a
// default reward switches advertisements off for good, and disableSeconds counts only once that
// flag is false.
class NoAdsReward final : public Reward {
public:
    static constexpr int PREVIEW_SORTING_ORDER = 15;

    bool disableAdsForever = true;
    int disableSeconds = 0;                     // unless for ever
    bool disableOfferIfNoAdsPurchased = false;  // its offer hides once forced advertisements are off

    // Written out because the constructor below would otherwise suppress it.
    NoAdsReward() = default;
    NoAdsReward(bool disableAdsForever, int disableSeconds, bool disableOfferIfNoAdsPurchased)
        : disableAdsForever(disableAdsForever),
          disableSeconds(disableSeconds),
          disableOfferIfNoAdsPurchased(disableOfferIfNoAdsPurchased) {}

    bool DisableAdsForever() const { return disableAdsForever; }
    int DisableSeconds() const { return disableSeconds; }
    bool DisableOfferIfNoAdsPurchased() const { return disableOfferIfNoAdsPurchased; }

    void ApplyReward() override;
    RewardPreviews GetRewardPreviews() const override;
    bool CheckDisableState() const override;
};
// Code that walks the description sees just these fields, so a new one has to be listed here too.
BOOST_DESCRIBE_STRUCT(NoAdsReward, (), (disableAdsForever, disableSeconds, disableOfferIfNoAdsPurchased))

class NoAdsRewardView final : public RewardView {
public:
    Ref<Label> durationText;  // optional

    explicit NoAdsRewardView(Ref<Label> durationText = {}) : durationText(durationText) {}

    void OnInitialized() override;
    void Release() override;

private:
    // Added to ForcedAdDisabled by OnInitialized and taken off by Release, so a view needs both
    // calls.
    void OnForcedAdDisabled() { MarkAsDirty(); }
};

}  // namespace Varnholt::Framework::Core
