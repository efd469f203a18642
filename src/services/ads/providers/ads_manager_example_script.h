// A developer's screen for trying the advertising facade by hand. No scene of the game holds it.
#pragma once

#include "engine/scene/component.h"
#include "services/ads/ad_provider.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {

class AdsManagerExampleScript final : public Component {
public:
    struct Section {
        Ref<Label> title;
        std::vector<Ref<Button>> buttons;  // usable only when the section's kind has a provider
    };

    Section banner;
    Section interstitial;
    Section rewardedVideo;

    // For the buttons. The others call AdsManager directly.
    static void InterstitialStatusButton();
    static void ShowInterstitialButton();
    static void RewardedVideoStatusButton();
    static void ShowRewardedVideoButton();

private:
    void OnStart() override;
};

}  // namespace Varnholt::Framework::Core
