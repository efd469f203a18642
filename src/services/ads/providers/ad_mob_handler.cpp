/*
 * Serves banners, interstitials, rewarded videos and the app-open advertisement through the
 * device's ad network. Interstitials and rewarded videos share one path: Request loads into a
 * slot, OnLoaded stores the advertisement and attaches its events, and once it has been used the
 * next is requested. The app-open advertisement has its own path, driven by the app's changes
 * between background and foreground. Every callback given to the network is wrapped by Queued, so
 * the handler's state is changed on the main thread and not on the network's.
 */
#include "services/ads/providers/ad_mob_handler.h"

#include "core/startup/initializer.h"
#include "engine/app/device.h"
#include "services/ads/ads_log.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"

namespace Varnholt::Framework::Core {
namespace {

using platform::AdEvents;
using platform::AdFormat;
using platform::AppState;
using platform::BannerEdge;
using platform::BannerSize;

platform::AdNetwork& Network() {
    return *Device().adNetwork;
}

// A placement not listed here gets the standard size.
BannerSize SizeOf(AdMobContainer::BannerPlacementType type) {
    using enum AdMobContainer::BannerPlacementType;
    switch (type) {
        case MediumRectangle: return BannerSize::MediumRectangle;
        case IABBanner: return BannerSize::IABBanner;
        case Leaderboard: return BannerSize::Leaderboard;
        default: return BannerSize::Standard;
    }
}

template <class Ad>
void DestroyAndForget(std::shared_ptr<Ad>& ad) {
    // The pointer is emptied before Destroy runs, so code reached from Destroy finds no
    // advertisement here. An empty pointer is left as it is.
    if (ad) std::exchange(ad, nullptr)->Destroy();
}

}  // namespace

// Wraps a listener so that the network may call it from any thread while its body runs later from
// AdsManager's queue. The arguments are copied, because the caller's references may be gone by
// then. The reference to the handler is tested when the call runs, so a listener that uses this or
// a slot is skipped if the handler no longer exists.
template <class Listener>
auto AdMobHandler::Queued(Listener listener) {
    return [self = Ref(this), listener](const auto&... args) {
        AdsManager::CallEventInMainThread([self, listener, args...] {
            if (self) listener(args...);
        });
    };
}

Task<bool> AdMobHandler::InitProviderAsync() {
    const Task<bool> started;
    Network().SetPauseOnBackground(true);
    Network().SetRequestConfiguration({.testDeviceIds = monetizationSettings->testDevices});
    // The returned task completes on the main thread once the network answers, with false if it
    // gave no status. The listener's copy of the task completes the one that was returned.
    Network().Initialize(Queued([this, started](bool hasStatus) {
        started.Complete(hasStatus);
        if (!hasStatus || !adsSettings->adMobContainer.useAppOpenAd) return;
        LoadAppOpenAd();
        // The app's state is watched only after a successful start with useAppOpenAd set;
        // otherwise OnAppStateChanged is not called.
        Network().WatchAppState(Queued([this](AppState state) { OnAppStateChanged(state); }));
    }));
    return started;
}

// While testing, a video interstitial uses the same test unit as a plain one; otherwise each has
// its own, androidVideoInterstitialID and androidInterstitialID.
std::string AdMobHandler::UnitId(AdType type) const {
    const AdMobContainer& units = adsSettings->adMobContainer;
    const auto choose = [](std::string_view testId, std::string_view id) {
        return std::string(Initializer::IS_TESTING_ADS() ? testId : id);
    };
    switch (type) {
        case AdType::Banner: return choose(units.ANDROID_BANNER_TEST_ID, units.androidBannerID);
        case AdType::Interstitial: return choose(units.ANDROID_INTERSTITIAL_TEST_ID, units.androidInterstitialID);
        case AdType::RewardedVideo: return choose(units.ANDROID_REWARDED_VIDEO_TEST_ID, units.androidRewardedVideoID);
        default: return choose(units.ANDROID_INTERSTITIAL_TEST_ID, units.androidVideoInterstitialID);
    }
}

// Banner

void AdMobHandler::ShowBanner() {
    // The view is made on the first show and again after DestroyBanner. HideBanner keeps it, so
    // showing it again needs no new request.
    if (!bannerView) RequestBanner();
    bannerView->Show();
}

void AdMobHandler::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdMobHandler::DestroyBanner() {
    DestroyAndForget(bannerView);
}

void AdMobHandler::RequestBanner() {
    DestroyBanner();
    const AdMobContainer& options = adsSettings->adMobContainer;
    const BannerEdge edge = options.bannerPosition == BannerPosition::Top ? BannerEdge::Top : BannerEdge::Bottom;
    bannerView = Network().CreateBanner(UnitId(AdType::Banner), SizeOf(options.bannerType), edge);
    // The events are attached before loading starts, so that no result can arrive unheard.
    bannerView->SetEvents(BannerEvents());
    bannerView->Load();
}

AdEvents AdMobHandler::BannerEvents() {
    AdEvents events;
    events.loaded = Queued([this] {
        AdsLog::Info("[AdsManager]: Banner ad loaded");
        AdsManager::OnProviderAdLoaded(providerType, AdType::Banner);
    });
    events.failedToLoad = Queued(
        [](const std::string& error) { AdsLog::Error("[AdsManager]: Failed to load banner ad. Error: {}", error); });
    events.paid = Queued([](std::int64_t value, const std::string& currencyCode) {
        AdsLog::Info("[AdsManager]: Banner ad paid {} {}", value, currencyCode);
    });
    events.clicked = Queued([] { AdsLog::Info("[AdsManager]: Banner ad clicked"); });
    events.closed = Queued([this] {
        AdsLog::Info("[AdsManager]: Banner ad closed");
        AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
    });
    return events;
}

// Interstitials and rewarded videos

void AdMobHandler::ShowInterstitial(const AdvertisementCallback&) {
    // Does nothing when no advertisement is loaded. The outcome goes through AdsManager's Execute
    // functions, not to the callback given here.
    if (interstitial.ad) interstitial.ad->Show();
}

void AdMobHandler::ShowVideoInterstitial(const AdvertisementCallback&) {
    if (videoInterstitial.ad) videoInterstitial.ad->Show();
}

void AdMobHandler::ShowRewardedVideo(const AdvertisementCallback&) {
    // The reward comes through this listener, apart from the opened and closed events of
    // SlotEvents.
    if (rewarded.ad) rewarded.ad->Show(Queued([this] { OnRewardEarned(); }));
}

void AdMobHandler::Request(Slot& slot) {
    // The next rewarded video is asked for while the last is still on screen.
    const bool isRewarded = slot.type == AdType::RewardedVideo;
    // An interstitial is dropped before its successor is requested. A rewarded video stays in its
    // slot until OnLoaded replaces it. Capturing the slot by reference is fine, as it is a member
    // of the handler that Queued tests.
    if (!isRewarded) DestroyAndForget(slot.ad);
    Network().Load(isRewarded ? AdFormat::Rewarded : AdFormat::Interstitial, UnitId(slot.type),
                   Queued([this, &slot](const AdPointer& ad, const std::string& error) { OnLoaded(slot, ad, error); }));
}

void AdMobHandler::OnLoaded(Slot& slot, const AdPointer& ad, const std::string& error) {
    // An error text counts as a failure even when an advertisement came with it.
    if (!ad || !error.empty()) {
        Retry(slot, error);
        return;
    }
    slot.ad = ad;
    // After a success the count starts over, so a later failure is treated as the first.
    slot.retryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    ad->SetEvents(SlotEvents(slot));  // before the report, whose listener may show it at once
    AdsManager::OnProviderAdLoaded(providerType, slot.type);
}

void AdMobHandler::Retry(Slot& slot, const std::string& error) {
    HandleAdLoadFailure(slot.type, error, slot.retryAttempt, [this, &slot] { Request(slot); });
}

AdEvents AdMobHandler::SlotEvents(Slot& slot) {
    AdEvents events;
    events.opened = Queued([this, &slot] { OnOpened(slot); });
    events.closed = Queued([this, &slot] { OnClosed(slot); });
    events.clicked = Queued([&slot] { AdsLog::Info("[AdsManager]: {} clicked", slot.logName); });
    if (slot.type == AdType::RewardedVideo) {
        // Whoever waits for the reward is told false first, and then a new video is requested
        // through Retry.
        events.failedToOpen = Queued([this](const std::string& error) {
            AdsManager::ExecuteRewardVideoCallback(false);
            Retry(rewarded, error);
        });
    }
    return events;
}

// A rewarded video counts as displayed only once it has paid out.
void AdMobHandler::OnOpened(const Slot& slot) {
    // A full-screen advertisement can itself send the app to the background, and coming back from
    // it must not bring up the app-open advertisement. OnClosed clears the flag again because the
    // change to the background has set it meanwhile: opened gives false, background true, closed
    // false, and the foreground then shows nothing.
    appOpenAdCanShow = false;
    AdsLog::Info("[AdsManager]: {} opened", slot.logName);
    if (slot.type != AdType::RewardedVideo) AdsManager::OnProviderAdDisplayed(providerType, slot.type);
}

void AdMobHandler::OnClosed(Slot& slot) {
    appOpenAdCanShow = false;
    AdsLog::Info("[AdsManager]: {} closed", slot.logName);
    AdsManager::OnProviderAdClosed(providerType, slot.type);
    // For a rewarded video, OnRewardEarned makes the report, resets the delay and asks for the
    // next one.
    if (slot.type == AdType::RewardedVideo) return;

    if (slot.type == AdType::VideoInterstitial) {
        AdsManager::ExecuteVideoInterstitialCallback(true);
    } else {
        AdsManager::ExecuteInterstitialCallback(true);
    }
    // The pause between interstitials is counted from the closing, not from the opening. Request
    // comes last, since it destroys the advertisement just closed.
    AdsManager::ResetInterstitialDelayTime();
    Request(slot);
}

void AdMobHandler::OnRewardEarned() {
    AdsManager::OnProviderAdDisplayed(providerType, AdType::RewardedVideo);
    AdsManager::ExecuteRewardVideoCallback(true);
    AdsLog::Info("[AdsManager]: Rewarded video completed");
    AdsManager::ResetInterstitialDelayTime();
    // The video may still be on screen here, which is why Request leaves the old one in the slot.
    RequestRewardedVideo();
}

// The app-open advertisement

void AdMobHandler::LoadAppOpenAd() {
    // From here until the new one arrives there is no app-open advertisement, and
    // IsAppOpenAdAvailable returns false.
    DestroyAndForget(appOpenAd);
    Log::Info("[AdsManager]: Loading the app open ad.");
    Network().Load(AdFormat::AppOpen, adsSettings->adMobContainer.androidAppOpenAdID,
                   Queued([this](const AdPointer& ad, const std::string& error) { OnAppOpenAdLoaded(ad, error); }));
}

void AdMobHandler::OnAppOpenAdLoaded(const AdPointer& ad, const std::string& error) {
    if (!ad || !error.empty()) {
        Log::Error("[AdsManager]: App open ad failed to load with error: {}", error);
        return;
    }
    appOpenAd = ad;
    // The lifetime is counted from the arrival. With an appOpenAdExpirationHoursTime of 4, one
    // loaded at 10:00 can be shown until just before 14:00.
    appOpenAdExpireTime = DateTime::Now().AddHours(adsSettings->adMobContainer.appOpenAdExpirationHoursTime);
    ad->SetEvents(AppOpenAdEvents());
}

AdEvents AdMobHandler::AppOpenAdEvents() {
    AdEvents events;
    events.paid = Queued([](std::int64_t value, const std::string& currencyCode) {
        AdsLog::Info("[AdsManager]: App open ad paid {} {}.", value, currencyCode);
    });
    events.impression = Queued([] { AdsLog::Info("[AdsManager]: App open ad recorded an impression."); });
    events.clicked = Queued([] { AdsLog::Info("[AdsManager]: App open ad clicked."); });
    events.opened = Queued([] { AdsLog::Info("[AdsManager]: App open ad opened."); });
    events.closed = Queued([this] {
        AdsLog::Info("[AdsManager]: App open ad closed.");
        OnAppOpenAdOver();
    });
    events.failedToOpen = Queued([this](const std::string& error) {
        AdsLog::Error("[AdsManager]: App open ad failed to open with error: {}", error);
        OnAppOpenAdOver();
    });
    return events;
}

// Reached after a closing and after a failure to open. It loads a successor and undoes the
// DisableBanner call of OnAppStateChanged.
void AdMobHandler::OnAppOpenAdOver() {
    LoadAppOpenAd();
    AdsManager::EnableBanner();
}

bool AdMobHandler::IsAppOpenAdAvailable() const {
    // The order matters: CanShow may be asked only once the pointer is known to be set.
    return appOpenAd && appOpenAd->CanShow() && DateTime::Now() < appOpenAdExpireTime;
}

void AdMobHandler::OnAppStateChanged(AppState state) {
    const bool isForeground = state == AppState::Foreground;
    const std::string_view stateName = isForeground ? "Foreground" : "Background";
    AdsLog::Info("[AdsManager]: App State changed to : {}", stateName);
    Log::Info("[AdsManager]: State: {}; CanShow: {}", stateName, AdsLog::TruthText(appOpenAdCanShow));
    if (isForeground && appOpenAdCanShow && IsAppOpenAdAvailable()) {
        appOpenAd->Show();
        AdsManager::DisableBanner();
    }
    // Set after every change of state, so a full-screen advertisement holds back one return to the
    // foreground and not the later ones. It has to follow the test above, which needs the old
    // value.
    appOpenAdCanShow = true;
}

}  // namespace Varnholt::Framework::Core
