/*
 * Runs the start of a provider and the retries of its failed loads. InitAsync hands out a Task;
 * Start awaits the subclass's InitProviderAsync, marks the provider initialized, tells AdsManager
 * and then completes that Task.
 */
#include "services/ads/ad_provider_handler.h"

#include "presentation/tween/tween.h"
#include "services/ads/ads_log.h"
#include "services/ads/ads_manager.h"

namespace Varnholt::Framework::Core {

void AdProviderHandler::LinkSettings(std::shared_ptr<const MonetizationSettings> settings) {
    monetizationSettings = std::move(settings);
    adsSettings = monetizationSettings->adsSettings;
}

Task<bool> AdProviderHandler::InitAsync() {
    // Callers that arrive during a start share its Task; after a failed start, a new call tries
    // again.
    if (starting && !starting->IsCompleted()) return *starting;
    const Task<bool> outcome = starting.emplace();
    if (isInitialized) {
        outcome.Complete(true);
    } else {
        Tween::InvokeRoutine(Start(this, outcome));
    }
    return outcome;
}

Routine AdProviderHandler::Start(Ref<AdProviderHandler> provider, Task<bool> outcome) {
    const Task<bool> start = provider->InitProviderAsync();
    co_await start;
    // The provider may be destroyed during the wait, so its Ref is tested before use; a lost
    // provider counts as a failed start.
    const bool hasStarted = provider && start.Result();
    if (hasStarted) {
        provider->isInitialized = true;
        AdsManager::OnProviderInitialized(provider->providerType);
        AdsLog::Info("[AdsManager]: {} is initialized!", EnumName(provider->providerType));
    }
    // Completed last, so whoever awaits a successful start already finds IsInitialized true.
    outcome.Complete(hasStarted);
}

void AdProviderHandler::ShowVideoInterstitial(const AdvertisementCallback& callback) {
    if (callback) callback(false);
}

void AdProviderHandler::HandleAdLoadFailure(AdType adType, std::string_view errorMessage, int& retryAttempt,
                                            std::function<void()> retryAction) {
    AdsLog::Error("[AdsManager]: {} failed to load with error: {}", EnumName(adType), errorMessage);
    // The counter begins at 1, so the first failure makes it 2 and waits 1 << 2 = 4 seconds, while
    // the fifth makes it 6 and stops. Nothing here lowers it, so a subclass must reset it after a
    // successful load.
    if (++retryAttempt > MAX_RETRY_ATTEMPTS) {
        Log::Error("[AdsManager]: {} failed after {} retries.", EnumName(adType), MAX_RETRY_ATTEMPTS);
        return;
    }
    Tween::DelayedCall(this, static_cast<float>(1 << retryAttempt), std::move(retryAction), /*unscaledTime=*/true);
}

}  // namespace Varnholt::Framework::Core
