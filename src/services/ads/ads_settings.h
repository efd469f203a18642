// Which network serves each kind of advertisement and how often, and the remote section that overrides it.
#pragma once

#include "core/remote_config/remote_config_data.h"
#include "services/ads/ad_containers.h"
#include "services/ads/ad_provider.h"

namespace Varnholt::Framework::Core {

// The default settings send each kind of advertisement to the dummy network, and a kind is served
// elsewhere only once its field says so. The fields are public because BOOST_DESCRIBE_STRUCT below
// lists them by name, so renaming one also changes the name that reflection sees.
class AdsSettings {
public:
    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider videoInterstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;
    bool loadAdsOnStart = true;
    std::string noAdsRewardSprite;           // as named under assets/art
    float interstitialFirstStartDelay = 40;  // seconds, like the next three
    float interstitialStartDelay = 40;
    float interstitialShowingDelay = 30;
    float loadingAdDuration = 0;
    std::string loadingMessage = "Ad is loading..";
    // The type is written with Core:: because the class also has a method called AdMobContainer,
    // which would otherwise take the name over. The same holds for the other qualified containers;
    // AdDummyContainer needs no prefix, since its getter is called DummyContainer.
    Core::AdMobContainer adMobContainer;
    Core::LegacyAdsContainer legacyAdsContainer;
    Core::LevelPlayContainer levelPlayContainer;
    AdDummyContainer dummyContainer;
    Core::ApplovinContainer applovinContainer;

    AdProvider BannerType() const { return bannerType; }
    AdProvider InterstitialType() const { return interstitialType; }
    AdProvider VideoInterstitialType() const { return videoInterstitialType; }
    AdProvider RewardedVideoType() const { return rewardedVideoType; }
    bool LoadAdsOnStart() const { return loadAdsOnStart; }
    // This getter and the others that return a reference point into this object, so the result
    // lives only as long as the settings and shows later changes to them.
    const std::string& NoAdsRewardSprite() const { return noAdsRewardSprite; }
    float InterstitialFirstStartDelay() const { return interstitialFirstStartDelay; }
    float InterstitialStartDelay() const { return interstitialStartDelay; }
    float InterstitialShowingDelay() const { return interstitialShowingDelay; }
    float LoadingAdDuration() const { return loadingAdDuration; }
    const std::string& LoadingMessage() const { return loadingMessage; }
    const Core::AdMobContainer& AdMobContainer() const { return adMobContainer; }
    const Core::LegacyAdsContainer& LegacyAdsContainer() const { return legacyAdsContainer; }
    const Core::LevelPlayContainer& LevelPlayContainer() const { return levelPlayContainer; }
    const AdDummyContainer& DummyContainer() const { return dummyContainer; }
    const Core::ApplovinContainer& ApplovinContainer() const { return applovinContainer; }

    // Affects the result of IsDummyEnabled: if the banner was the only kind served by the dummy,
    // the dummy handler builds no canvas when it starts after this call.
    void DisableBanner() { bannerType = AdProvider::Disable; }
    // The video interstitial alone doesn't count.
    bool IsDummyEnabled() const {
        // AdDummyHandler builds its canvas only when this is true. With the default settings it
        // is; with only videoInterstitialType left at Dummy it is false, and the dummy's show
        // calls then do nothing.
        return bannerType == AdProvider::Dummy || interstitialType == AdProvider::Dummy ||
               rewardedVideoType == AdProvider::Dummy;
    }
};
// Reflection sees only what is listed here, so a new field must be added to the list as well as to
// the class.
BOOST_DESCRIBE_STRUCT(AdsSettings, (),
                      (bannerType, interstitialType, videoInterstitialType, rewardedVideoType, loadAdsOnStart,
                       noAdsRewardSprite, interstitialFirstStartDelay, interstitialStartDelay, interstitialShowingDelay,
                       loadingAdDuration, loadingMessage, adMobContainer, legacyAdsContainer, levelPlayContainer,
                       dummyContainer, applovinContainer))

struct AdsRemoteConfigData final : RemoteConfigData {
    static constexpr std::string_view kKey = "ads";

    int minLevel = 3;
    // These are whole seconds, while AdsSettings keeps floats. The defaults of 30, 40 and 40 equal
    // those of interstitialShowingDelay, interstitialStartDelay and interstitialFirstStartDelay.
    int intDelay = 30;    // seconds after an advertisement
    int intSDelay = 40;   // after a start
    int intFSDelay = 40;  // after the very first start
    bool useBanner = true;

    std::string_view Key() const override { return kKey; }
};
// The base list is empty, so reflection finds these five members and nothing of RemoteConfigData.
// The section's key is left out, as it is a constant and not a value to be read.
BOOST_DESCRIBE_STRUCT(AdsRemoteConfigData, (), (minLevel, intDelay, intSDelay, intFSDelay, useBanner))

}  // namespace Varnholt::Framework::Core
