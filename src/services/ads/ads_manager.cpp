/*
 * Holds the shared state of advertising and passes calls and reports between the game and the
 * providers. Init reads the delays, applies the remote configuration, creates the providers and
 * links those that the settings select. InitializeModules then starts them one by one and can go
 * on to load the first advertisements. Providers report back through the OnProvider methods, which
 * raise events, and the Execute methods queue the waiting callback for an update of
 * AdEventExecutor. Until Init has succeeded, the banner and request calls only log a warning.
 * UnloadStatic empties the state, the queue and the events.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "core/remote_config/remote_config_controller.h"
#include "core/save/save_controller.h"
#include "core/startup/initializer.h"
#include "core/startup/system_message.h"
#include "core/utils/time_utils.h"
#include "engine/app/preferences.h"
#include "engine/base/time.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/notch_save_area.h"
#include "services/ads/ad_saves.h"
#include "services/ads/ads_log.h"
#include "services/ads/ads_settings.h"
#include "services/ads/main_thread_queue.h"
#include "services/ads/providers/ad_dummy_handler.h"
#include "services/ads/providers/ad_mob_handler.h"

namespace Varnholt::Framework::Core {
namespace {

using AdvertisementCallback = AdsManager::AdvertisementCallback;

struct State {
    // Owns the providers; advertisingActiveModules holds only Refs to those in use.
    std::vector<std::unique_ptr<AdProviderHandler>> AD_PROVIDERS;
    std::vector<Ref<AdProviderHandler>> advertisingActiveModules;
    bool isModuleInitialized = false;
    std::shared_ptr<AdsSettings> settings;
    Ref<AdSave> save;

    bool isFirstAdLoaded = false;
    bool isBannerActive = true;
    RoutineHandle loadingRoutine;

    AdvertisementCallback rewardedVideoCallback;
    AdvertisementCallback interstitalCallback;
    AdvertisementCallback videoInterstitialCallback;
    bool waitingForRewardVideoCallback = false;

    double lastInterstitialTime = 0;  // after which an interstitial is due
    float intFirstStartDelay = 0;
    float intStartDelay = 0;
    float intShowingDelay = 0;
    std::vector<AdsManager::AdsBoolCallback> interstitialConditions;
};
Static<State> state;
MainThreadQueue mainThreadEvents;

struct Choice {
    std::string_view kind;
    AdProvider provider;
};

// The kinds of advertisement that are not disabled, each with its provider.
std::vector<Choice> Choices() {
    // Read through settings, so it is called only once Init has marked the module initialized. A
    // provider chosen for two kinds appears twice: with AdMob for banners and rewarded videos and
    // Disable for the rest, the result has two entries.
    const AdsSettings& settings = *state->settings;
    std::vector<Choice> choices{{"Banner", settings.bannerType},
                                {"Interstitial", settings.interstitialType},
                                {"Video Interstitial", settings.videoInterstitialType},
                                {"Rewarded Video", settings.rewardedVideoType}};
    std::erase_if(choices, [](const Choice& choice) { return choice.provider == AdProvider::Disable; });
    return choices;
}

bool IsRunningOrWarn() {
    const bool isRunning = Monetization::IsActive() && state->isModuleInitialized;
    if (!isRunning) Log::Warning("[AdsManager]: Mobile monetization is disabled!");
    return isRunning;
}

AdProviderHandler* StartedProvider(AdProvider type) {
    AdProviderHandler* provider = AdsManager::GetAdProvider(type);
    return provider && provider->IsInitialized() ? provider : nullptr;
}

// Calls through a pointer to a virtual method, so the provider's own override runs. Nothing
// happens if the banner's provider has not started.
void TellBannerProvider(void (AdProviderHandler::*operation)()) {
    if (!IsRunningOrWarn()) return;
    if (AdProviderHandler* provider = StartedProvider(state->settings->bannerType)) (provider->*operation)();
}

bool IsBannerOnScreen() {
    // settings is null before Init, so it is tested first. The answer tells whether a banner is
    // allowed, not whether one has loaded.
    return state->settings && state->settings->bannerType != AdProvider::Disable && AdsManager::IsForcedAdEnabled() &&
           state->isBannerActive;
}

void ReadDelays() {
    state->intFirstStartDelay = state->settings->interstitialFirstStartDelay;
    state->intStartDelay = state->settings->interstitialStartDelay;
    state->intShowingDelay = state->settings->interstitialShowingDelay;
}

void ApplyRemoteConfig() {
    const auto remote = RemoteConfigController::TryGetConfig<AdsRemoteConfigData>(AdsRemoteConfigData::kKey);
    if (!remote) return;
    state->intFirstStartDelay = static_cast<float>(remote->intFSDelay);
    state->intStartDelay = static_cast<float>(remote->intSDelay);
    state->intShowingDelay = static_cast<float>(remote->intDelay);
    // Can only switch the banner off: a true useBanner leaves the settings as they are. The change
    // goes to the shared settings object, not to a copy.
    if (!remote->useBanner) state->settings->DisableBanner();
}

void StartPacing() {
    // The key is written below, so it is missing on the first launch only, and later launches use
    // intStartDelay.
    const bool isFirstLaunch = !Preferences::HasKey(AdsManager::FIRST_LAUNCH_PREFS);
    AdsManager::SetInterstitialDelayTime(isFirstLaunch ? state->intFirstStartDelay : state->intStartDelay);
    if (isFirstLaunch) Preferences::SetInt(AdsManager::FIRST_LAUNCH_PREFS, 1);
}

void LinkProviders() {
    for (const auto& provider : state->AD_PROVIDERS) {
        // The loop goes by provider and not by kind, so a provider chosen for several kinds is
        // linked once.
        if (!AdsManager::IsModuleEnabled(provider->ProviderType())) continue;
        provider->LinkSettings(Monetization::Settings());
        state->advertisingActiveModules.emplace_back(*provider);
    }
    for (const auto& [kind, provider] : Choices()) {
        if (AdsManager::IsModuleActive(provider)) continue;
        AdsLog::Warning("[AdsManager]: {} type ({}) is selected, but isn't active!", kind, EnumName(provider));
    }
}

// Takes the list by value, since the coroutine runs on after its caller returns. A provider that
// fails to start does not keep the next one from being tried.
Routine StartProviders(std::vector<Ref<AdProviderHandler>> providers, bool loadAds) {
    for (const auto& provider : providers) {
        if (!provider) co_return;
        // Copied before the wait, so the messages below need nothing from the provider.
        const std::string name = EnumName(provider->ProviderType());
        Log::Info("[AdsManager]: {} is trying to initialize!", name);
        const Task<bool> start = provider->InitAsync();
        co_await start;
        if (start.Result()) {
            AdsLog::Info("[AdsManager]: {} initialized successfully.", name);
        } else {
            Log::Error("[AdsManager]: {} failed to initialize.", name);
        }
    }
    if (loadAds) AdsManager::TryToLoadFirstAds();
}

Routine TryToLoadAdsRoutine() {
    co_await Seconds(1);
    // The pause grows by a second after each failed try, so the tries fall 1, 2, 4 and 7 seconds
    // after the start and so on, up to INIT_ATTEMPTS_AMOUNT.
    for (int attempt = 1; attempt <= AdsManager::INIT_ATTEMPTS_AMOUNT && !AdsManager::LoadFirstAds(); ++attempt) {
        co_await Seconds(static_cast<float>(attempt));
    }
    if (state->isFirstAdLoaded) AdsLog::Info("[AdsManager]: First ads have loaded!");
}

// The callback is looked up again when the report's turn comes, since it may have been cleared by then.
void QueueReport(AdvertisementCallback State::*listener, bool result) {
    if (!(*state.*listener)) return;
    AdsManager::CallEventInMainThread([listener, result] {
        // Calls a copy, so the callback may replace or clear the stored one while it runs.
        if (const AdvertisementCallback callback = *state.*listener) callback(result);
    });
}

}  // namespace

// Runs the queued reports on the engine's update, so a provider can report from a callback of its
// network without running game code there.
class AdsManager::AdEventExecutor final : public Component {
    void OnUpdate() override {
        if (state->isModuleInitialized) mainThreadEvents.Drain();
    }
};

void AdsManager::Init(const MonetizationSettings& monetizationSettings) {
    if (state->isModuleInitialized) {
        Log::Warning("[AdsManager]: Module already exists!");
        return;
    }
    state->isFirstAdLoaded = false;
    state->settings = monetizationSettings.adsSettings;
    if (!state->settings) {
        Log::Error("[AdsManager]: Settings don't exist!");
        return;
    }
    // Set before the steps below because IsModuleEnabled, which LinkProviders calls, returns false
    // without it. It stays unset when the settings are missing, so Init can be called again.
    state->isModuleInitialized = true;

    ReadDelays();
    // Comes after ReadDelays, whose values it overrides, and before StartPacing and LinkProviders,
    // which use the delays and the choice of providers.
    ApplyRemoteConfig();
    state->save = SaveController::GetSaveObject<AdSave>(AdSave::kName);
    state->AD_PROVIDERS = GetProviders();
    StartPacing();
    // Getting before adding keeps a later Init, after UnloadStatic, from adding a second executor.
    Initializer::RootObject()->GetOrAddComponent<AdEventExecutor>();
    LinkProviders();
    NotchSaveArea::SetBannerQuery(IsBannerOnScreen);
    DisableForcedAdForever();
}

void AdsManager::UnloadStatic() {
    // Stopped first, while state still holds the handle; otherwise the routine could go on against
    // the cleared state.
    state->loadingRoutine.Stop();
    state.Reset();
    // The queue is outside State, so Reset does not empty it, and old reports would run after the
    // next Init.
    mainThreadEvents.Clear();
    ForcedAdDisabled.Clear();
    AdProviderInitialized.Clear();
    AdLoaded.Clear();
    AdDisplayed.Clear();
    AdClosed.Clear();
}

const AdsSettings* AdsManager::Settings() {
    return state->settings.get();
}

std::vector<std::unique_ptr<AdProviderHandler>> AdsManager::GetProviders() {
    std::vector<std::unique_ptr<AdProviderHandler>> providers;
    providers.push_back(std::make_unique<AdDummyHandler>());
    providers.push_back(std::make_unique<AdMobHandler>());
    return providers;
}

bool AdsManager::IsModuleEnabled(AdProvider provider) {
    if (!Monetization::IsActive() || !state->isModuleInitialized) return false;
    return std::ranges::count(Choices(), provider, &Choice::provider) > 0;
}

bool AdsManager::IsModuleInititalized(AdProvider provider) {
    return StartedProvider(provider) != nullptr;
}

AdProviderHandler* AdsManager::GetAdProvider(AdProvider provider) {
    for (const auto& active : state->advertisingActiveModules) {
        if (active->ProviderType() == provider) return active.Get();
    }
    return nullptr;
}

RoutineHandle AdsManager::InitializeModules(bool loadAds) {
    return Tween::InvokeRoutine(StartProviders(state->advertisingActiveModules, loadAds));
}

void AdsManager::TryToLoadFirstAds() {
    if (state->loadingRoutine) return;
    Log::Info("[AdsManager]: Loading first ads..");
    state->loadingRoutine = Tween::InvokeRoutine(TryToLoadAdsRoutine());
}

bool AdsManager::LoadFirstAds() {
    if (!state->isModuleInitialized) return false;
    if (state->isFirstAdLoaded) return true;
    // Every selected provider must have started before anything is requested. With all kinds
    // disabled the test passes, and loading counts as done.
    if (!std::ranges::all_of(Choices(), IsModuleInititalized, &Choice::provider)) return false;
    if (state->settings->rewardedVideoType != AdProvider::Disable) RequestRewardBasedVideo();
    state->isFirstAdLoaded = true;
    return true;
}

void AdsManager::CallEventInMainThread(Action callback) {
    mainThreadEvents.Post(std::move(callback));
}

void AdsManager::ClearMainThread() {
    mainThreadEvents.Clear();
}

void AdsManager::ShowErrorMessage() {
    SystemMessage::ShowMessage("Network error. Please try again later", 2.5f);
}

bool AdsManager::IsBannerActive() {
    return state->isBannerActive;
}

void AdsManager::ShowBanner() {
    IsRunningOrWarn();
}

void AdsManager::HideBanner() {
    TellBannerProvider(&AdProviderHandler::HideBanner);
}

void AdsManager::DestroyBanner() {
    TellBannerProvider(&AdProviderHandler::DestroyBanner);
}

void AdsManager::EnableBanner() {
    if (!IsRunningOrWarn()) return;
    // Set before the refresh, since IsBannerOnScreen, the query that Init gave to NotchSaveArea,
    // reads it.
    state->isBannerActive = true;
    NotchSaveArea::Refresh(true);
    ShowBanner();
}

void AdsManager::DisableBanner() {
    if (!IsRunningOrWarn()) return;
    state->isBannerActive = false;
    NotchSaveArea::Refresh(true);
    HideBanner();
}

void AdsManager::RequestInterstitial(bool /*isVideo*/) {
    IsRunningOrWarn();
}

void AdsManager::RequestRewardBasedVideo() {
    if (!IsRunningOrWarn()) return;
    AdProviderHandler* provider = StartedProvider(state->settings->rewardedVideoType);
    if (provider && !provider->IsRewardedVideoLoaded()) provider->RequestRewardedVideo();
}

void AdsManager::ShowInterstitial(const AdvertisementCallback& callback, std::string_view, bool, bool) {
    if (callback) callback(true);
}

void AdsManager::ShowVideoInterstitial(const AdvertisementCallback& callback, std::string_view, bool) {
    if (callback) callback(true);
}

void AdsManager::ShowRewardBasedVideo(const AdvertisementCallback& callback, std::string_view, bool) {
    if (callback) callback(true);
}

void AdsManager::SetInterstitialDelayTime(float time) {
    // Stores the moment when the wait ends: at 100 with a delay of 30 it becomes 130, and
    // CheckInterstitialTime is true only past 130.
    state->lastInterstitialTime = Time::Now() + time;
}

void AdsManager::ResetInterstitialDelayTime() {
    SetInterstitialDelayTime(state->intShowingDelay);
}

bool AdsManager::CheckInterstitialTime() {
    AdsLog::Info("[AdsManager]: Interstitial Time: {}; Time: {}", state->lastInterstitialTime, Time::Now());
    return state->lastInterstitialTime < Time::Now();
}

std::vector<AdsManager::AdsBoolCallback>& AdsManager::InterstitialConditions() {
    return state->interstitialConditions;
}

bool AdsManager::CheckExtraInterstitialCondition() {
    // A copy, so a condition may add to or remove from the list while it is being asked.
    const std::vector<AdsBoolCallback> conditions = state->interstitialConditions;
    if (conditions.empty()) return true;
    const bool isAllowed = std::ranges::all_of(conditions, [](const AdsBoolCallback& passes) { return passes(); });
    AdsLog::Info("[AdsManager]: Extra condition interstitial state: {}", AdsLog::TruthText(isAllowed));
    return isAllowed;
}

void AdsManager::DisableForcedAd(int durationSeconds) {
    if (durationSeconds < 0) {
        Log::Warning("[AdsManager]: Invalid duration for ad disable: {}", durationSeconds);
        return;
    }
    const double target = TimeUtils::GetCurrentUnixTimestamp() + durationSeconds;
    const double stored = state->save ? state->save->ForcedAdDisabledUntil : 0;
    // A pause can only be lengthened: with 1600 stored, a request for 300 seconds at 1100 gives
    // 1400 and is ignored. The forever mark needs its own test because -1 is lower than a time
    // stamp.
    if (stored != FORCED_AD_DISABLED_FOREVER && target > stored) DisableForcedAdInternal(target);
}

void AdsManager::DisableForcedAdInternal(double targetTime) {
    Log::Info("[AdsManager]: Banners and interstitials are disabled!");
    if (state->save) {
        // Stored before the refresh and the event, so what they call already sees the new time.
        // Without a save object the event and the banner's removal still happen.
        state->save->ForcedAdDisabledUntil = targetTime;
        SaveController::MarkAsSaveIsRequired();
    }
    NotchSaveArea::Refresh(true);
    ForcedAdDisabled();
    DestroyBanner();
}

void AdsManager::OnProviderInitialized(AdProvider provider) {
    AdProviderInitialized(provider);
}

void AdsManager::OnProviderAdLoaded(AdProvider provider, AdType type) {
    AdLoaded(provider, type);
}

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
    AdDisplayed(provider, type);
    // Rewarded videos restart the wait too, so an interstitial does not follow straight after one.
    // Display and close both restart it: with a delay of 60, an advertisement shown at 100 and
    // closed at 130 makes the next due after 190, not 160.
    if (type != AdType::Banner) ResetInterstitialDelayTime();
}

void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
    AdClosed(provider, type);
    if (type != AdType::Banner) ResetInterstitialDelayTime();
}

// Keeps one callback per kind, so a new one replaces the last; a callback for a banner is dropped.
void AdsManager::ExpectReport(AdType type, AdvertisementCallback callback) {
    if (type == AdType::Interstitial) {
        state->interstitalCallback = std::move(callback);
    } else if (type == AdType::VideoInterstitial) {
        state->videoInterstitialCallback = std::move(callback);
    } else if (type == AdType::RewardedVideo) {
        state->rewardedVideoCallback = std::move(callback);
        state->waitingForRewardVideoCallback = true;
    }
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
    QueueReport(&State::interstitalCallback, result);
}

void AdsManager::ExecuteVideoInterstitialCallback(bool result) {
    QueueReport(&State::videoInterstitialCallback, result);
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
    // The flag lets one report through for each ExpectReport, so a second report for the same
    // video is ignored. The callback itself is not cleared here, since the queued report still has
    // to look it up.
    if (!state->rewardedVideoCallback || !state->waitingForRewardVideoCallback) return;
    QueueReport(&State::rewardedVideoCallback, result);
    state->waitingForRewardVideoCallback = false;
    AdsLog::Info("[AdsManager]: Reward received: {}", AdsLog::TruthText(result));
}

}  // namespace Varnholt::Framework::Core
