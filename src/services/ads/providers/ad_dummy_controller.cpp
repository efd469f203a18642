/*
 * Runs the test canvas and turns presses on its buttons into reports to AdsManager. CreateObject
 * only builds the canvas; Init must follow, since it binds the buttons and places the banner
 * strip. A button on a full-screen panel first reports the outcome, then hides the panel and
 * reports the closing.
 */
#include "services/ads/providers/ad_dummy_controller.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/event_trigger.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"

namespace Varnholt {
Ref<AdDummyController> BuildAdDummyCanvas(SceneObject* parent);  // scenes/services/ad_dummy_canvas.cpp
}

namespace Varnholt::Framework::Core {

Ref<AdDummyController> AdDummyController::CreateObject() {
    return Instantiate(BuildAdDummyCanvas);
}

void AdDummyController::Init(const AdsSettings& settings) {
    BindPress(*interstitialCloseButton, &AdDummyController::CloseInterstitialButton);
    BindPress(*rewardedVideoCloseButton, &AdDummyController::CloseRewardedVideoButton);
    BindPress(*rewardedVideoRewardButton, &AdDummyController::GetRewardButton);
    // The handler creates the canvas once, when it starts, and keeps using it, so it has to
    // outlive the scene it was made in.
    Object().KeepAcrossLoads();

    // For a banner at the top the edge is 1: the anchors (0, 1) and (1, 1) stretch the strip
    // across the full width, and the pivot (0.5, 1) puts its upper side on the edge, so it hangs
    // inside the screen. At the bottom the edge is 0.
    const float edge = settings.dummyContainer.bannerPosition == BannerPosition::Top ? 1 : 0;
    bannerRectTransform->SetAnchors({0, edge}, {1, edge});
    bannerRectTransform->SetPivot({0.5f, edge});
    bannerRectTransform->SetAnchoredPosition({0, 0});
}

// The handler runs when the pointer goes down, without waiting for the release. A button that has
// no EventTrigger is given one.
void AdDummyController::BindPress(Button& button, void (AdDummyController::*handler)()) {
    const auto trigger = button.Object().GetOrAddComponent<EventTrigger>();
    trigger->On(PointerEventType::Down).Add(this, [this, handler](const PointerEvent&) { (this->*handler)(); });
}

void AdDummyController::OpenInterstitial(bool isVideo, std::string_view title) {
    isVideoInterstitialActive = isVideo;
    // A panel without a Title object opens with its text unchanged.
    if (const SceneObject* heading = interstitialObject->Find("Title")) heading->GetComponent<Label>()->SetText(title);
    interstitialObject->SetActive(true);
}

void AdDummyController::CloseInterstitial() {
    interstitialObject->SetActive(false);
    // The kind is read and cleared before the report, so a listener that opens another
    // interstitial at once has its own flag left alone.
    const bool wasVideo = std::exchange(isVideoInterstitialActive, false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, wasVideo ? AdType::VideoInterstitial : AdType::Interstitial);
}

void AdDummyController::CloseInterstitialButton() {
    // The flag must be read before CloseInterstitial, which clears it.
    if (isVideoInterstitialActive) {
        AdsManager::ExecuteVideoInterstitialCallback(true);
    } else {
        AdsManager::ExecuteInterstitialCallback(true);
    }
    CloseInterstitial();
}

void AdDummyController::CloseRewardedVideo() {
    rewardedVideoObject->SetActive(false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

void AdDummyController::CloseRewardedVideoButton() {
    AdsManager::ExecuteRewardVideoCallback(false);
    CloseRewardedVideo();
}

void AdDummyController::GetRewardButton() {
    AdsManager::ExecuteRewardVideoCallback(true);
    CloseRewardedVideo();
}

}  // namespace Varnholt::Framework::Core
