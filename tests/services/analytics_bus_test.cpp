// The way of an event from the bus to a back end's handler.
#include <gmock/gmock.h>

#include "services/analytics/base_analytics_module.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;

// A back end that keeps one string per handled event. OnInitialized writes to the same list, so
// the list also shows whether an event came before or after it.
class Recorder final : public BaseAnalyticsModule {
public:
    Recorder() : BaseAnalyticsModule("Recorder") {}

    std::vector<std::string> seen;

private:
    template <class Record>
    Handler Note(std::string Record::*field) {
        // The record type is deduced from the member pointer. The cast gives null both for an
        // event without data and for a record of another type, and then nothing is noted. The
        // handler keeps this, so it must not outlive the recorder.
        return [this, field](const IAnalyticsEventData* data) {
            if (const auto* record = dynamic_cast<const Record*>(data)) seen.push_back(record->*field);
        };
    }
    Handlers GetHandlers() override {
        return {{AnalyticsEventType::LevelFailed, Note(&AnalyticsLevelData::Status)},
                {AnalyticsEventType::CurrencySink, Note(&AnalyticsCurrencyData::Source)},
                {AnalyticsEventType::IAPPurchased, Note(&AnalyticsIAPData::Source)},
                {AnalyticsEventType::IAPFirstPurchase, Note(&AnalyticsIAPData::Source)}};
    }
    void OnInitialized() override { seen.push_back("initialized"); }
};

TEST(AnalyticsBus, HoldsEventsBackUntilABackEndIsInitialised) {
    test::TestApp app;
    // No back end exists yet to hold this event, so it is gone for good. Events are held back only
    // from the recorder's construction on.
    AnalyticsController::OnLevelFailed("lost", {});
    Recorder recorder;
    AnalyticsController::OnLevelFailed("level_failed", {});
    AnalyticsController::OnRVShow("unhandled");
    AnalyticsController::OnCurrencySink("hammer", {{CurrencyType::Coins, -5}});
    // Raised without data: a handler exists for the type, but it gets null and notes nothing.
    AnalyticsController::TrackEvent(AnalyticsEventType::IAPFirstPurchase);
    EXPECT_TRUE(recorder.seen.empty());

    recorder.Init();
    // A second Init must neither deliver the held events again nor report a second initialisation.
    recorder.Init();
    AnalyticsIAPData purchase;
    AnalyticsController::OnIAPPurchased(purchase);
    // Held events come first and in their order, then the initialisation, then what is raised
    // later. RVShow has no handler and leaves no trace.
    EXPECT_THAT(recorder.seen, ElementsAre("level_failed", "hammer", "initialized", "IAPPurchased"));
}

TEST(AnalyticsBus, ValuesKeepTheirTypeOrTheirAbsence) {
    const AnalyticsFields fields{{"level", 3},
                                 {"maxMoves", std::optional<int>()},
                                 {"RemaningMoves", std::optional(2)},
                                 {"currency", CurrencyType::Coins}};
    // The values are read from a copy, so copying has to keep their types too. An empty optional
    // becomes null, a filled one its plain value, and an enum value its name.
    AnalyticsFields copy = fields;
    EXPECT_THAT(copy[0].second.As<int>(), testing::Pointee(3));
    EXPECT_TRUE(copy[1].second.IsNull());
    EXPECT_THAT(copy[2].second.As<int>(), testing::Pointee(2));
    EXPECT_THAT(copy[3].second.As<std::string>(), testing::Pointee(std::string("Coins")));
}

}  // namespace
}  // namespace Varnholt
