// The provider that drives the platform's advertising network: a banner, three kinds of full-screen advertisement,
// and one that shows when the player comes back to the game. Every report of the network takes the main-thread queue.
#pragma once

#include "engine/serial/date_time.h"
#include "platform/services/ad_network.h"
#include "services/ads/ad_provider_handler.h"

namespace Varnholt::Framework::Core {

// The outcome of an advertisement goes to AdsManager's stored callback, not to the one given here.
class AdMobHandler final : public AdProviderHandler {
public:
    AdMobHandler() : AdProviderHandler(AdProvider::AdMob) {}

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void RequestInterstitial() override { Request(interstitial); }
    void ShowInterstitial(const AdvertisementCallback& callback) override;
    bool IsInterstitialLoaded() const override { return interstitial.CanShow(); }

    void RequestVideoInterstitial() override { Request(videoInterstitial); }
    void ShowVideoInterstitial(const AdvertisementCallback& callback) override;
    bool IsVideoInterstitialLoaded() const override { return videoInterstitial.CanShow(); }

    void RequestRewardedVideo() override { Request(rewarded); }
    void ShowRewardedVideo(const AdvertisementCallback& callback) override;
    bool IsRewardedVideoLoaded() const override { return rewarded.CanShow(); }

private:
    using AdPointer = std::shared_ptr<platform::FullScreenAd>;

    // One of the kinds that are loaded ahead, and loaded again after a failure.
    struct Slot {
        AdType type;
        std::string_view logName;
        int& retryAttempt;
        AdPointer ad;

        bool CanShow() const { return ad && ad->CanShow(); }
    };

    Task<bool> InitProviderAsync() override;
    // A listener for any thread, which calls the given one on the main thread while this provider lives.
    template <class Listener>
    auto Queued(Listener listener);
    std::string UnitId(AdType type) const;

    void RequestBanner();
    platform::AdEvents BannerEvents();

    void Request(Slot& slot);
    void OnLoaded(Slot& slot, const AdPointer& ad, const std::string& error);
    void Retry(Slot& slot, const std::string& error);
    platform::AdEvents SlotEvents(Slot& slot);
    void OnOpened(const Slot& slot);
    void OnClosed(Slot& slot);
    void OnRewardEarned();

    void LoadAppOpenAd();
    void OnAppOpenAdLoaded(const AdPointer& ad, const std::string& error);
    platform::AdEvents AppOpenAdEvents();
    void OnAppOpenAdOver();
    bool IsAppOpenAdAvailable() const;
    void OnAppStateChanged(platform::AppState state);

    std::shared_ptr<platform::BannerAd> bannerView;
    Slot interstitial{AdType::Interstitial, "Interstitial ad", interstitialRetryAttempt, {}};
    Slot videoInterstitial{AdType::VideoInterstitial, "Video Interstitial ad", videoInterstitialRetryAttempt, {}};
    Slot rewarded{AdType::RewardedVideo, "Rewarded video", rewardedRetryAttempt, {}};
    AdPointer appOpenAd;
    DateTime appOpenAdExpireTime;
    // Off around another full-screen advertisement, whose closing also brings the game to the foreground.
    bool appOpenAdCanShow = true;
};

}  // namespace Varnholt::Framework::Core
