// The advertising facade. This game shows no advertisement: every show request succeeds at once, banners and
// interstitials are disabled for good at each start, and the providers are linked but nothing starts them.
#pragma once

#include <string_view>

#include "core/events/shared_event.h"
#include "services/ads/ad_provider_handler.h"

namespace Varnholt::Framework::Core {

class AdsManager {
public:
    using AdvertisementCallback = AdProviderHandler::AdvertisementCallback;
    using AdsModuleCallback = SharedEvent<AdProvider>;
    using AdsEventsCallback = SharedEvent<AdProvider, AdType>;
    using AdsBoolCallback = std::function<bool()>;

    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;
    static constexpr double FORCED_AD_DISABLED_FOREVER = -1;
    static constexpr std::string_view FIRST_LAUNCH_PREFS = "FIRST_LAUNCH";

    static inline SharedEvent<> ForcedAdDisabled;
    static inline AdsModuleCallback AdProviderInitialized;
    static inline AdsEventsCallback AdLoaded;
    static inline AdsEventsCallback AdDisplayed;
    static inline AdsEventsCallback AdClosed;

    // Start and state

    // Needs the loaded save and the start-up root. A second call only warns.
    static void Init(const MonetizationSettings& monetizationSettings);
    static void UnloadStatic();
    static const AdsSettings* Settings();  // null before Init

    static std::vector<std::unique_ptr<AdProviderHandler>> GetProviders();  // new ones
    // Enabled: chosen in the settings for some kind of advertisement. Active: linked by Init. Initialised: started.
    static bool IsModuleEnabled(AdProvider provider);
    static bool IsModuleActive(AdProvider provider) { return GetAdProvider(provider) != nullptr; }
    static bool IsModuleInititalized(AdProvider provider);
    static AdProviderHandler* GetAdProvider(AdProvider provider);  // null unless active

    // Starts the active providers, one after another.
    static RoutineHandle InitializeModules(bool loadAds);
    // Repeats LoadFirstAds at growing intervals until it succeeds.
    static void TryToLoadFirstAds();
    // False while a chosen provider has not started.
    static bool LoadFirstAds();

    // Main-thread queue

    // From any thread. The queue is run once a frame, from Init on.
    static void CallEventInMainThread(Action callback);
    static void ClearMainThread();
    static void ShowErrorMessage();

    // Banner

    static bool IsBannerActive();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void EnableBanner();
    static void DisableBanner();

    // Full-screen advertisements. The callback hears true before a show function returns, before Init too.

    static bool IsInterstitialLoaded(bool /*isVideo*/ = false) { return false; }
    static bool IsVideoInterstitialLoaded() { return false; }
    static bool IsRewardBasedVideoLoaded() { return false; }

    static void RequestInterstitial(bool isVideo = false);
    static void RequestVideoInterstitial() { RequestInterstitial(true); }
    static void RequestRewardBasedVideo();

    static void ShowInterstitial(const AdvertisementCallback& callback, std::string_view analyticsEvent = "Default",
                                 bool ignoreConditions = false, bool isVideo = false);
    static void ShowVideoInterstitial(const AdvertisementCallback& callback,
                                      std::string_view analyticsEvent = "Default", bool ignoreConditions = false);
    static void ShowRewardBasedVideo(const AdvertisementCallback& callback, std::string_view analyticsEvent = "Default",
                                     bool showErrorMessage = true);

    // Interstitial pacing, in seconds of scaled time

    static void SetInterstitialDelayTime(float time);
    static void ResetInterstitialDelayTime();
    static bool CheckInterstitialTime();
    static std::vector<AdsBoolCallback>& InterstitialConditions();
    static bool CheckExtraInterstitialCondition();

    // Forced advertisements: banners and interstitials

    static bool IsForcedAdEnabled() { return false; }
    static void DisableForcedAdForever() { DisableForcedAdInternal(FORCED_AD_DISABLED_FOREVER); }
    // Never shortens a period that is already stored.
    static void DisableForcedAd(int durationSeconds);
    static void DisableForcedAdInternal(double targetTime);

    // Providers' reports

    static void OnProviderInitialized(AdProvider provider);
    static void OnProviderAdLoaded(AdProvider provider, AdType type);
    static void OnProviderAdDisplayed(AdProvider provider, AdType type);
    static void OnProviderAdClosed(AdProvider provider, AdType type);

    // Sets who hears the Execute… reports of that kind, for code that shows an advertisement through a provider.
    // A rewarded video's is told once.
    static void ExpectReport(AdType type, AdvertisementCallback callback);
    static void ExecuteInterstitialCallback(bool result);
    static void ExecuteVideoInterstitialCallback(bool result);
    static void ExecuteRewardVideoCallback(bool result);

private:
    class AdEventExecutor;
};

}  // namespace Varnholt::Framework::Core
