/*
 * Maps the bus's records onto GameAnalytics' own kinds of event: resource, design, business,
 * advertisement and progression. Most handlers send one event for a record, but the currency
 * handlers send one for each currency whose change has the right sign. The service is started in
 * the constructor and the module initialises itself straight after, so it doesn't depend on
 * AnalyticsModules to begin delivering.
 */
#include "services/analytics/game_analytics_module.h"

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "payments/purchases/iap_item.h"
#include "services/analytics/analytics_parameters.h"

namespace Varnholt::Framework::Core {
namespace {

using platform::GameAnalyticsService;
using AdAction = GameAnalyticsService::AdAction;
using Flow = GameAnalyticsService::Flow;
using Progression = GameAnalyticsService::Progression;

GameAnalyticsService& Service() {
    return *Device().gameAnalytics;
}

void OnCurrencySource(const AnalyticsCurrencyData& data) {
    for (const auto& [currency, delta] : data.CurrenciesDelta) {
        const auto gained = static_cast<float>(delta);
        // Only gains count as a source. With coins at 100 and gems at -5, a single event for 100
        // coins is sent; a change of zero sends nothing.
        if (gained > 0) Service().NewResourceEvent(Flow::Source, EnumName(currency), gained, data.Source, "source");
    }
}

void OnCurrencySink(const AnalyticsCurrencyData& data) {
    for (const auto& [currency, delta] : data.CurrenciesDelta) {
        // The service is given the amount spent as a positive number: -50 becomes 50, and a gain
        // turns negative and is skipped. Converting before negating also avoids the overflow that
        // the lowest int would cause. A float holds whole numbers exactly up to 16,777,216, and
        // larger amounts may be rounded.
        const float spent = -static_cast<float>(delta);
        if (spent > 0) Service().NewResourceEvent(Flow::Sink, EnumName(currency), spent, data.Source, "sink");
    }
}

void SendPricedDesignEvent(std::string_view what, const AnalyticsIAPData& data) {
    if (!data.Item) return;
    // The colons separate the levels of the event's name, so a click at 4.99 gives "iap_clicked",
    // the product key type and "4.99" as three parts.
    Service().NewDesignEvent(fmt::format("{}:{}:{}", what, EnumName(data.Item->productKeyType), data.LocalizedPrice));
}

void OnIAPClicked(const AnalyticsIAPData& data) {
    SendPricedDesignEvent("iap_clicked", data);
}

void OnIAPPurchased(const AnalyticsIAPData& data) {
    if (!data.Item) return;
    Service().NewBusinessEvent("USD", static_cast<int>(data.LocalizedPrice), EnumName(data.Item->productType),
                               data.Item->androidID, data.Source);
}

// The bus's own failure record is of another kind, without a price, so nothing is sent for it.
void OnIAPFailed(const AnalyticsIAPData& data) {
    SendPricedDesignEvent("iap_failed", data);
}

void OnIAPFirstPurchase(const AnalyticsIAPData& data) {
    if (data.Item) Service().NewDesignEvent("iap_first_purchase:" + data.Item->androidID);
}

// The action is a template argument because Reading takes a plain function pointer, which can't
// carry a captured value. Each constant below is one such function.
template <AdAction action>
void OnRewardedVideo(const AnalyticsRVData& data) {
    Service().NewAdEvent(action, GameAnalyticsService::AdKind::RewardedVideo, EnumName(data.AdProv), data.Source);
}
constexpr auto OnRVClicked = OnRewardedVideo<AdAction::Clicked>;
constexpr auto OnRVShow = OnRewardedVideo<AdAction::Show>;
constexpr auto OnRVComplete = OnRewardedVideo<AdAction::Loaded>;
constexpr auto OnRVFailed = OnRewardedVideo<AdAction::FailedShow>;

// Unlike Firebase, this service is told of the fields that have no value.
template <Progression status>
void OnLevel(const AnalyticsLevelData& data) {
    platform::AnalyticsParameters fields;
    for (const auto& [key, value] : data.LevelDelta) {
        // Nulls are handled here because AddSafeParameter would leave them out silently. The key
        // is sent with an empty value instead. A value of an unsupported type is still left out,
        // with a warning.
        if (value.IsNull()) {
            fields.push_back({key, {}});
        } else {
            AnalyticsLevelFirebaseConverter::AddSafeParameter(fields, key, value);
        }
    }
    // The level's status text names the progression, while the template argument says whether it
    // was completed, failed or started.
    Service().NewProgressionEvent(status, data.Status, fields);
}
constexpr auto OnLevelComplete = OnLevel<Progression::Complete>;
constexpr auto OnLevelFailed = OnLevel<Progression::Fail>;
constexpr auto OnLevelReplay = OnLevel<Progression::Start>;

}  // namespace

GameAnalyticsModule::GameAnalyticsModule() : BaseAnalyticsModule("GameAnalyticsModule") {
    // The service has to be started before Init, because from then on an event goes straight to a
    // handler that calls it.
    Service().Initialize();
    // Works here but not in the base constructor: GetHandlers is pure virtual there, and by now
    // the call reaches this class's version.
    Init();
}

BaseAnalyticsModule::Handlers GameAnalyticsModule::GetHandlers() {
    using enum AnalyticsEventType;
    // InterstitialDisplayed, LevelStatus and AdFreePeriodExpired have no entry, so this service
    // isn't told of them. Gains and spending need separate handlers, as each filters by sign.
    return {
        {CurrencySource, Reading(OnCurrencySource)}, {CurrencySink, Reading(OnCurrencySink)},
        {IAPClicked, Reading(OnIAPClicked)},         {IAPPurchased, Reading(OnIAPPurchased)},
        {IAPFailed, Reading(OnIAPFailed)},           {IAPFirstPurchase, Reading(OnIAPFirstPurchase)},
        {RVClicked, Reading(OnRVClicked)},           {RVShow, Reading(OnRVShow)},
        {RVComplete, Reading(OnRVComplete)},         {RVFailed, Reading(OnRVFailed)},
        {LevelComplete, Reading(OnLevelComplete)},   {LevelFailed, Reading(OnLevelFailed)},
        {LevelReplay, Reading(OnLevelReplay)},
    };
}

void GameAnalyticsModule::OnInitialized() {
    Log::Info("[GameAnalytics] Initialized");
}

}  // namespace Varnholt::Framework::Core
