/*
 * Plays a rewarded video when the button is clicked and grants the reward set only if the answer
 * says it was earned. The click runs OnPurchased, whose answer leads to OnVideoWatched, which
 * applies the rewards and then tells the optional counter.
 */
#include "services/monetization/ads_rewards_holder.h"

#include "engine/ui/button.h"
#include "game/ad_rewards/watch_ads_power.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"
#include "services/ads/ads_manager.h"

namespace Varnholt::Framework::Core {

void AdsRewardsHolder::OnStart() {
    InitializeComponents();
    adsButton->onClick.Add(this, &AdsRewardsHolder::OnPurchased);
    // The counter switches its object off as it starts, which may have happened already.
    _watchAdsPower = Object().GetComponentInChildren<WatchAdsPower>(/*includeInactive=*/true);
}

void AdsRewardsHolder::OnPurchased() {
    Haptic::Play(Haptic::HAPTIC_HARD);
    AudioController::PlayButtonSound();
    // The answer may arrive after this holder is gone, so it captures a Ref and tests it before
    // use.
    const auto onAnswer = [self = Ref(this)](bool isRewarded) {
        if (self && isRewarded) self->OnVideoWatched();
    };
    AdsManager::ShowRewardBasedVideo(onAnswer, analyticsEvent, true);
}

void AdsRewardsHolder::OnVideoWatched() {
    if (!rewardSet) return;
    rewardSet->ApplyReward();
    if (_watchAdsPower) _watchAdsPower->ClaimRewardEvent();
}

}  // namespace Varnholt::Framework::Core
