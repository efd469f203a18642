/*
 * Turns forced advertisements off for good or for a number of seconds, and words that for the
 * preview and the view. NoAdsReward acts through AdsManager and keeps no result, so
 * CheckDisableState asks for the current state. The view listens to the same manager and marks
 * itself dirty when forced advertisements go off.
 */
#include "services/monetization/no_ads_reward.h"

#include "core/utils/time_utils.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kShownInHoursFrom = 61 * kSecondsPerMinute;

// Seconds are cut to whole minutes, but the unit is chosen from the seconds: 3659 gives 60 with
// the minutes pattern, 3660 gives 61 with the hours pattern.
std::string DurationText(int seconds) {
    const int wholeMinutes = seconds / kSecondsPerMinute;
    const char* pattern = seconds < kShownInHoursFrom ? "{mm}mins" : "{hh}hrs";
    return TimeUtils::GetFormatedTime(static_cast<float>(wholeMinutes), pattern);
}

}  // namespace

void NoAdsReward::ApplyReward() {
    if (disableAdsForever) {
        AdsManager::DisableForcedAdForever();
    } else {
        AdsManager::DisableForcedAd(disableSeconds);
    }
}

RewardPreviews NoAdsReward::GetRewardPreviews() const {
    const AdsSettings* settings = AdsManager::Settings();
    const bool hasIcon = settings && !settings->noAdsRewardSprite.empty();
    const Sprite icon = hasIcon ? Sprite(settings->noAdsRewardSprite) : Sprite();
    const std::string text = disableAdsForever ? "Ads Disabled" : DurationText(disableSeconds);
    return {std::make_shared<RewardPreview>(icon, text, PREVIEW_SORTING_ORDER, nullptr, RewardType::Coins)};
}

bool NoAdsReward::CheckDisableState() const {
    return disableOfferIfNoAdsPurchased && !AdsManager::IsForcedAdEnabled();
}

void NoAdsRewardView::OnInitialized() {
    // Another type of reward, or a view without a label, leaves the text alone; the event below is
    // subscribed either way.
    if (const auto* noAds = RewardAs<NoAdsReward>(); noAds && durationText) {
        durationText->SetText(noAds->disableAdsForever ? "Disable Ads" : DurationText(noAds->disableSeconds));
    }
    AdsManager::ForcedAdDisabled.Add(this, &NoAdsRewardView::OnForcedAdDisabled);
}

void NoAdsRewardView::Release() {
    AdsManager::ForcedAdDisabled.Remove(this, &NoAdsRewardView::OnForcedAdDisabled);
}

}  // namespace Varnholt::Framework::Core
