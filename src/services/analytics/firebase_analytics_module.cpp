/*
 * Reports the bus's events to Firebase, mostly one LogEvent for each record. Level, currency and
 * purchase events are named by the text in their record, while most advertisement events have a
 * fixed name and carry the placement as a parameter. The constructor starts a dependency check,
 * which is polled in the Events phase until it is answered. Handlers start to run with Init,
 * whether that comes from the poll or from AnalyticsModules.
 */
#include "services/analytics/firebase_analytics_module.h"

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "payments/purchases/iap_item.h"
#include "services/analytics/analytics_parameters.h"

namespace Varnholt::Framework::Core {
namespace {

// Device().firebase must be set before the module is built, as the constructor already uses it.
platform::FirebaseService& Service() {
    return *Device().firebase;
}

void OnLevelStatus(const AnalyticsLevelData& data) {
    Service().LogEvent(data.Status, AnalyticsLevelFirebaseConverter::ToFirebaseParams(data));
}

// Serves gains and spending alike; only the sign tells them apart. A sink named "shop" that takes
// 50 coins is logged as "shop" with currency_coins at -50.
void OnCurrencySource(const AnalyticsCurrencyData& data) {
    Service().LogEvent(data.Source, FirebaseParamUtils::CurrencyDeltaToParameters(data));
}

// A failure is a record of another kind, so nothing is sent for it.
void OnIAP(const AnalyticsIAPData& data) {
    // The bus passes a null item on, and the product's fields below can't be read without one.
    if (!data.Item) return;
    Service().LogEvent(data.Source, {{"product_id", data.Item->androidID},
                                     {"product_key_type", EnumName(data.Item->productKeyType)},
                                     {"product_type", EnumName(data.Item->productType)},
                                     {"product_time", std::to_string(data.Item->TimesPurchased())},
                                     {"price", double{data.LocalizedPrice}}});
}

// The placement itself is the event's name here, with no parameters, unlike the other rewarded
// video events.
void OnRVClicked(const AnalyticsRVData& data) {
    Service().LogEvent(data.Source);
}

void OnRVShow(const AnalyticsRVData& data) {
    Service().LogEvent("RVShow", {{"RewardedVideo", data.Source}});
}

void OnRVComplete(const AnalyticsRVData& data) {
    Service().LogEvent("RVComplete", {{"RewardedVideo", data.Source}});
}

void OnRVFailed(const AnalyticsRVData& data) {
    Service().LogEvent("RVFailed", {{"RewardedVideo", data.Source}});
}

void OnInterstitialDisplayed(const AnalyticsIntData& data) {
    Service().LogEvent("InterstitialDisplayed", {{"InterstitiaAdVideo", data.Source}});
}

}  // namespace

FirebaseAnalyticsModule::FirebaseAnalyticsModule()
    : BaseAnalyticsModule("FirebaseAnalyticsModule"), dependencyCheck(Service().CheckAndFixDependencies()) {
    // The callback can outlive the module, so it tests its reference before each poll.
    World::Attach(Phase::Events, [self = Ref(this)] {
        if (self) self->PollDependencyCheck();
    });
}

void FirebaseAnalyticsModule::PollDependencyCheck() {
    if (!dependencyCheck || !dependencyCheck->IsDone()) return;
    // Taking the reply out makes later polls return at once, so the answer is handled a single
    // time. The status is kept as its own string because the reply is gone after this statement.
    const std::string status = std::exchange(dependencyCheck, std::nullopt)->Value();
    if (status == platform::FirebaseService::kAvailable) {
        // Has no effect when AnalyticsModules::Init came first. In that case a failed check
        // doesn't stop the events either.
        Init();
    } else {
        Log::Error("[FirebaseAnalytics] Dependency error: {}", status);
    }
}

BaseAnalyticsModule::Handlers FirebaseAnalyticsModule::GetHandlers() {
    using enum AnalyticsEventType;
    // LevelStatus and AdFreePeriodExpired have no entry, so they are dropped.
    return {
        {CurrencySource, Reading(OnCurrencySource)},
        {CurrencySink, Reading(OnCurrencySource)},
        {IAPClicked, Reading(OnIAP)},
        {IAPPurchased, Reading(OnIAP)},
        {IAPFailed, Reading(OnIAP)},
        {IAPFirstPurchase, Reading(OnIAP)},
        {RVClicked, Reading(OnRVClicked)},
        {RVShow, Reading(OnRVShow)},
        {RVComplete, Reading(OnRVComplete)},
        {InterstitialDisplayed, Reading(OnInterstitialDisplayed)},
        {RVFailed, Reading(OnRVFailed)},
        {LevelComplete, Reading(OnLevelStatus)},
        {LevelFailed, Reading(OnLevelStatus)},
        {LevelReplay, Reading(OnLevelStatus)},
    };
}

void FirebaseAnalyticsModule::OnInitialized() {
    Log::Info("[FirebaseAnalytics] Initialized");
}

}  // namespace Varnholt::Framework::Core
