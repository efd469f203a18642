/*
 * Serves every kind of advertisement from one AdDummyController canvas, which is made at
 * initialisation. A request succeeds at once, a show opens a panel, and both are reported to
 * AdsManager. The canvas's buttons report the outcome later, so the callbacks passed to the show
 * functions are unused.
 */
#include "services/ads/providers/ad_dummy_handler.h"

#include "services/ads/ads_log.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"
#include "services/ads/providers/ad_dummy_controller.h"

namespace Varnholt::Framework::Core {

Task<bool> AdDummyHandler::InitProviderAsync() {
    AdsLog::Info("[AdsManager]: Dummy Ads is trying to initialize!");
    if (adsSettings->IsDummyEnabled()) {
        dummyController = AdDummyController::CreateObject();
        dummyController->Init(*adsSettings);
    }
    AdsLog::Info("[AdsManager]: Dummy Ads initialization complete");
    // The task is complete before it is returned, so nobody waits for the dummy, and it counts as
    // started even without a canvas.
    const Task<bool> started;
    started.Complete(true);
    return started;
}

void AdDummyHandler::ShowBanner() {
    Show(AdType::Banner, &AdDummyController::ShowBanner);
}

void AdDummyHandler::HideBanner() {
    // Without a canvas no closing is reported either. DestroyBanner also comes here, so the canvas
    // stays for the next ShowBanner.
    if (!dummyController) return;
    dummyController->HideBanner();
    AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

void AdDummyHandler::ShowInterstitial(const AdvertisementCallback&) {
    Show(AdType::Interstitial, &AdDummyController::ShowInterstitial);
}

void AdDummyHandler::ShowVideoInterstitial(const AdvertisementCallback&) {
    Show(AdType::VideoInterstitial, &AdDummyController::ShowVideoInterstitial);
}

void AdDummyHandler::ShowRewardedVideo(const AdvertisementCallback&) {
    Show(AdType::RewardedVideo, &AdDummyController::ShowRewardedVideo);
}

void AdDummyHandler::Load(AdType type, bool& isLoaded) {
    // isLoaded is the member flag of the requested kind. It is set before the report, so a
    // listener that asks whether the advertisement is loaded hears true.
    isLoaded = true;
    AdsManager::OnProviderAdLoaded(providerType, type);
}

// There is no canvas when the dummy serves video interstitials only.
void AdDummyHandler::Show(AdType type, void (AdDummyController::*open)()) {
    if (!dummyController) return;
    (*dummyController.*open)();
    AdsManager::OnProviderAdDisplayed(providerType, type);
}

}  // namespace Varnholt::Framework::Core
