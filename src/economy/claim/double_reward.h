// On a button: offers to double a reward for watching a video.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt::Framework {

class DoubleReward final : public Component {
public:
    // After a video that was watched to its end: first the event, then the action.
    Event<> OnAdsComplete;
    Action OnActionAdComplete;
    std::string AnalyticsEvent = "Default";  // the placement
    Ref<Button> DoublePriceButton;

    void ShowRewardAds();
    // The video's answer. This game's advertising facade answers every request with success, so a failed video
    // comes only this way.
    void OnVideoAnswered(bool isRewarded);

private:
    void OnCreate() override;
};

}  // namespace Varnholt::Framework
