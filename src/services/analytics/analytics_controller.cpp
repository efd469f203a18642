/*
 * Turns each typed call into a record and raises it on EventFired. Calls of one family share a
 * helper that builds the record, and every path ends in TrackEvent. The text given by the caller
 * travels in Status or Source, and the back ends use it as an event name or a placement. Nothing
 * is checked or stored here, so a null item goes out as it is and the handlers have to deal with
 * it.
 */
#include "services/analytics/analytics_controller.h"

namespace Varnholt::Framework::Core {
namespace {

using Type = AnalyticsEventType;

// The source becomes the record's Status, which Firebase takes as the event's name and sends again
// as the "status" field. The order of the fields is kept, and repeated keys aren't merged.
void TrackLevel(Type type, std::string source, AnalyticsFields levelStatus) {
    const auto record = std::make_shared<AnalyticsLevelData>();
    record->Status = std::move(source);
    record->LevelDelta = std::move(levelStatus);
    AnalyticsController::TrackEvent(type, record);
}

void TrackCurrency(Type type, std::string source, CurrencyDeltas currenciesDelta) {
    const auto record = std::make_shared<AnalyticsCurrencyData>();
    record->Source = std::move(source);
    record->CurrenciesDelta = std::move(currenciesDelta);
    AnalyticsController::TrackEvent(type, record);
}

// The provider is filled in here, so callers give only the placement.
void TrackVideo(Type type, std::string source) {
    const auto record = std::make_shared<AnalyticsRVData>();
    record->Source = std::move(source);
    record->AdProv = AdProvider::AdMob;
    AnalyticsController::TrackEvent(type, record);
}

}  // namespace

void AnalyticsController::TrackEvent(AnalyticsEventType analyticsEventType, const AnalyticsRecord& eventData) {
    EventFired(analyticsEventType, eventData);
}

void AnalyticsController::OnLevelComplete(std::string source, AnalyticsFields levelStatus) {
    TrackLevel(Type::LevelComplete, std::move(source), std::move(levelStatus));
}

void AnalyticsController::OnLevelFailed(std::string source, AnalyticsFields levelStatus) {
    TrackLevel(Type::LevelFailed, std::move(source), std::move(levelStatus));
}

void AnalyticsController::OnLevelReplay(std::string source, AnalyticsFields levelStatus) {
    TrackLevel(Type::LevelReplay, std::move(source), std::move(levelStatus));
}

void AnalyticsController::OnCurrencySource(std::string source, CurrencyDeltas currenciesDelta) {
    TrackCurrency(Type::CurrencySource, std::move(source), std::move(currenciesDelta));
}

// The sink's name is stored in Source, as for a gain. Amounts spent must be negative: the
// GameAnalytics handler reports -50 as 50 spent and passes over a positive amount.
void AnalyticsController::OnCurrencySink(std::string sink, CurrencyDeltas currenciesDelta) {
    TrackCurrency(Type::CurrencySink, std::move(sink), std::move(currenciesDelta));
}

void AnalyticsController::OnIAPClicked(const IAPItem* item) {
    const auto record = std::make_shared<AnalyticsIAPData>();
    record->Item = item;
    // Clicks and purchases have no placement, so the event's own name, here "IAPClicked", stands
    // in Source. Firebase logs the event under that text.
    record->Source = EnumName(Type::IAPClicked);
    TrackEvent(Type::IAPClicked, record);
}

void AnalyticsController::OnIAPPurchased(AnalyticsIAPData& analyticsIAPData) {
    analyticsIAPData.Source = EnumName(Type::IAPPurchased);
    // Listeners get a copy, because a back end may hold the record back until it is initialised.
    // Changes that the caller makes to its own record afterwards don't reach them.
    TrackEvent(Type::IAPPurchased, std::make_shared<AnalyticsIAPData>(analyticsIAPData));
}

void AnalyticsController::OnIAPFailed(const IAPItem* item, PurchaseFailureReason failureReason) {
    const auto record = std::make_shared<AnalyticsIAPFailData>();
    record->Item = item;
    record->Source = EnumName(Type::IAPFailed);
    // The reason travels only in this kind of record. A handler that reads AnalyticsIAPData won't
    // take it, as neither type derives from the other.
    record->FailureReason = failureReason;
    TrackEvent(Type::IAPFailed, record);
}

void AnalyticsController::OnRVClicked(std::string source) {
    TrackVideo(Type::RVClicked, std::move(source));
}

void AnalyticsController::OnRVShow(std::string source) {
    TrackVideo(Type::RVShow, std::move(source));
}

void AnalyticsController::OnRVComplete(std::string source) {
    TrackVideo(Type::RVComplete, std::move(source));
}

void AnalyticsController::OnRVFailed(std::string source) {
    TrackVideo(Type::RVFailed, std::move(source));
}

void AnalyticsController::OnInterstitialDisplayed(std::string source) {
    const auto record = std::make_shared<AnalyticsIntData>();
    record->Source = std::move(source);
    TrackEvent(Type::InterstitialDisplayed, record);
}

void AnalyticsController::UnloadStatic() {
    EventFired.Clear();
}

}  // namespace Varnholt::Framework::Core
