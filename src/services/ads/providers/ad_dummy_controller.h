// The dummy provider's canvas: a banner strip and two full-screen panels, whose buttons report to AdsManager.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt::Framework::Core {

class AdsSettings;

// One interstitial panel serves both plain and video interstitials, told apart by a flag and the
// title. Nothing here fills the public references; they must be set before Init, which uses the
// buttons and the banner's transform.
class AdDummyController final : public Component {
public:
    Ref<SceneObject> bannerObject;
    Ref<SceneObject> interstitialObject;  // with a label named "Title"
    Ref<Button> interstitialCloseButton;
    Ref<SceneObject> rewardedVideoObject;
    Ref<Button> rewardedVideoCloseButton;
    Ref<Button> rewardedVideoRewardButton;
    // Init places this object, while ShowBanner and HideBanner switch bannerObject.
    Ref<SceneObject> bannerRectTransform;

    static Ref<AdDummyController> CreateObject();
    void Init(const AdsSettings& settings);

    // The show functions report nothing; AdDummyHandler reports the display after calling them.
    void ShowBanner() { bannerObject->SetActive(true); }
    void HideBanner() { bannerObject->SetActive(false); }

    void ShowInterstitial() { OpenInterstitial(false, "TEST INTERSTITIAL"); }
    void ShowVideoInterstitial() { OpenInterstitial(true, "TEST VIDEO INTERSTITIAL"); }
    void CloseInterstitial();
    void CloseInterstitialButton();

    void ShowRewardedVideo() { rewardedVideoObject->SetActive(true); }
    void CloseRewardedVideo();
    void CloseRewardedVideoButton();
    void GetRewardButton();

private:
    void OpenInterstitial(bool isVideo, std::string_view title);
    void BindPress(Button& button, void (AdDummyController::*handler)());

    // Set when the shared panel opens and cleared when it closes, so it is true only while a video
    // interstitial is up.
    bool isVideoInterstitialActive = false;
};

}  // namespace Varnholt::Framework::Core
