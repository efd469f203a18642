// The analytics event bus. Game code calls one typed function here and never talks to an analytics service;
// every back end listens to EventFired. An event that nobody listens to is lost.
#pragma once

#include "core/events/shared_event.h"
#include "services/analytics/analytics_events.h"

namespace Varnholt::Framework::Core {

// Shared, because a back end that is not ready yet holds events back. May be null.
using AnalyticsRecord = std::shared_ptr<const IAnalyticsEventData>;

class AnalyticsController {
public:
    using AnalyticsEventCallback = SharedEvent<AnalyticsEventType, const AnalyticsRecord&>;

    // Raised on the main thread; a back end may start or stop listening on any.
    static inline AnalyticsEventCallback EventFired;

    static void TrackEvent(AnalyticsEventType analyticsEventType, const AnalyticsRecord& eventData = nullptr);

    static void OnLevelComplete(std::string source, AnalyticsFields levelStatus);
    static void OnLevelFailed(std::string source, AnalyticsFields levelStatus);
    static void OnLevelReplay(std::string source, AnalyticsFields levelStatus);

    static void OnCurrencySource(std::string source, CurrencyDeltas currenciesDelta);
    static void OnCurrencySink(std::string sink, CurrencyDeltas currenciesDelta);

    static void OnIAPClicked(const IAPItem* item);
    // Fills in the record's Source.
    static void OnIAPPurchased(AnalyticsIAPData& analyticsIAPData);
    static void OnIAPFailed(const IAPItem* item, PurchaseFailureReason failureReason);

    static void OnRVClicked(std::string source);
    static void OnRVShow(std::string source);
    static void OnRVComplete(std::string source);
    static void OnRVFailed(std::string source);
    static void OnInterstitialDisplayed(std::string source);

    static void UnloadStatic();
};

}  // namespace Varnholt::Framework::Core
