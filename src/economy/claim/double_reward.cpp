/*
 * Asks for a rewarded video when its button is clicked and, if the video earned the reward, raises
 * the event and then runs the action.
 */
#include "economy/claim/double_reward.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "services/ads/ads_manager.h"

namespace Varnholt::Framework {

void DoubleReward::OnCreate() {
    DoublePriceButton = GetComponent<Button>();
    DoublePriceButton->onClick.Add(this, &DoubleReward::ShowRewardAds);
}

void DoubleReward::ShowRewardAds() {
    // The answer comes through a callback that may outlive this component, so it holds a Ref and
    // tests it before use.
    const auto onAnswer = [self = Ref<DoubleReward>(this)](bool isRewarded) {
        if (self) self->OnVideoAnswered(isRewarded);
    };
    AdsManager::ShowRewardBasedVideo(onAnswer, AnalyticsEvent, true);
}

void DoubleReward::OnVideoAnswered(bool isRewarded) {
    if (!isRewarded) return Log::Info("[AdsManager]: Reward isn't received");
    Log::Info("[AdsManager]: Reward is received");
    OnAdsComplete();
    if (OnActionAdComplete) OnActionAdComplete();
}

}  // namespace Varnholt::Framework
