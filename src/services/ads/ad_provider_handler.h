// The base of a provider, which adapts one advertising network to AdsManager and reports back to it.
#pragma once

#include <functional>

#include "core/async/task.h"
#include "services/ads/ad_provider.h"

namespace Varnholt::Framework::Core {

class AdsSettings;
class MonetizationSettings;

class AdProviderHandler : public Tracked {
public:
    // True when the advertisement was shown or its reward earned. May be empty.
    using AdvertisementCallback = std::function<void(bool result)>;

    static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;
    static constexpr int MAX_RETRY_ATTEMPTS = 5;

    explicit AdProviderHandler(AdProvider providerType) : providerType(providerType) {}

    AdProvider ProviderType() const { return providerType; }
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

    void LinkSettings(std::shared_ptr<const MonetizationSettings> settings);
    // Whether the provider has started. One that has is not started again.
    Task<bool> InitAsync();

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(const AdvertisementCallback& callback) = 0;
    virtual bool IsInterstitialLoaded() const = 0;

    virtual void RequestVideoInterstitial() {}
    virtual void ShowVideoInterstitial(const AdvertisementCallback& callback);
    virtual bool IsVideoInterstitialLoaded() const { return false; }

    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const AdvertisementCallback& callback) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;

protected:
    virtual Task<bool> InitProviderAsync() = 0;

    // Retries after 4, 8, 16 and 32 seconds, and gives up at the fifth failure in a row.
    void HandleAdLoadFailure(AdType adType, std::string_view errorMessage, int& retryAttempt,
                             std::function<void()> retryAction);

    int interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    int videoInterstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    int rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    AdProvider providerType;
    std::shared_ptr<const MonetizationSettings> monetizationSettings;
    std::shared_ptr<const AdsSettings> adsSettings;

private:
    static Routine Start(Ref<AdProviderHandler> provider, Task<bool> outcome);

    bool isInitialized = false;
    std::optional<Task<bool>> starting;
};

}  // namespace Varnholt::Framework::Core
