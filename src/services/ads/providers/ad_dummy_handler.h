// The provider for testing: it draws plain panels in place of advertisements.
#pragma once

#include "services/ads/ad_provider_handler.h"

namespace Varnholt::Framework::Core {

class AdDummyController;

// The outcome of a panel goes to AdsManager's stored callback, not to the one given here.
class AdDummyHandler final : public AdProviderHandler {
public:
    AdDummyHandler() : AdProviderHandler(AdProvider::Dummy) {}

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { HideBanner(); }

    void RequestInterstitial() override { Load(AdType::Interstitial, isInterstitialLoaded); }
    void ShowInterstitial(const AdvertisementCallback& callback) override;
    bool IsInterstitialLoaded() const override { return isInterstitialLoaded; }

    void RequestVideoInterstitial() override { Load(AdType::VideoInterstitial, isVideoInterstitialLoaded); }
    void ShowVideoInterstitial(const AdvertisementCallback& callback) override;
    bool IsVideoInterstitialLoaded() const override { return isVideoInterstitialLoaded; }

    void RequestRewardedVideo() override { Load(AdType::RewardedVideo, isRewardVideoLoaded); }
    void ShowRewardedVideo(const AdvertisementCallback& callback) override;
    bool IsRewardedVideoLoaded() const override { return isRewardVideoLoaded; }

private:
    Task<bool> InitProviderAsync() override;
    void Load(AdType type, bool& isLoaded);
    void Show(AdType type, void (AdDummyController::*open)());

    Ref<AdDummyController> dummyController;
    bool isInterstitialLoaded = false;
    bool isVideoInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

}  // namespace Varnholt::Framework::Core
