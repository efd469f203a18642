// What each analytics service receives for the bus's events, and where a desktop puts it.
#include <filesystem>

#include "payments/purchases/iap_item.h"
#include "platform/desktop/analytics_file.h"
#include "services/analytics/analytics_modules.h"
#include "services_app.h"

namespace Varnholt {
namespace {

using namespace testing;
using Bus = AnalyticsController;

// Scripted casts by reference, so a device that holds another implementation throws std::bad_cast
// here instead of letting a test read the wrong object.
platform::RecordingFirebase& Firebase() {
    return Scripted<platform::RecordingFirebase>(Device().firebase);
}

platform::RecordingGameAnalytics& GameAnalytics() {
    return Scripted<platform::RecordingGameAnalytics>(Device().gameAnalytics);
}

// One event to raise and the single line each service must have recorded for it. An empty string
// means that service records nothing at all, not that it records an empty line.
struct Case {
    std::function<void()> raise;
    std::string firebase;  // empty when nothing is sent
    std::string gameAnalytics;
};

void Check(const std::vector<Case>& cases) {
    // Turns an expected line into a list of one and an empty string into a list of none. Comparing
    // whole lists also catches a service that records the same event twice.
    const auto asList = [](const std::string& line) { return std::vector<std::string>(line.empty() ? 0 : 1, line); };
    for (const auto& [raise, firebase, gameAnalytics] : cases) {
        raise();
        // The exchange takes the recorded events and leaves an empty list behind. Without it the
        // second case would still see the first case's event and fail.
        EXPECT_EQ(std::exchange(Firebase().events, {}), asList(firebase));
        EXPECT_EQ(std::exchange(GameAnalytics().events, {}), asList(gameAnalytics));
    }
}

TEST(AnalyticsBackEnds, LevelEventsKeepTheirFieldsOrderAndTypes) {
    ServicesApp app;
    // The last two cases raise LevelComplete with no data and then with the record of another
    // event. Neither service sends anything for them, and neither call may crash.
    Check({
        {[] {
             // Firebase gets the name twice, as the event and as the leading status parameter.
             // GameAnalytics gets it as the level, with the fields kept apart. Both keep the
             // fields in the order given here.
             Bus::OnLevelComplete("level_complete", {{"level", 4}, {"maxMoves", 9}, {"RemaningMoves", 2}});
         },
         R"({"event":"level_complete","parameters":{"status":"level_complete","level":4,"maxMoves":9,)"
         R"("RemaningMoves":2}})",
         R"({"progression":"Complete","level":"level_complete","fields":{"level":4,"maxMoves":9,"RemaningMoves":2}})"},
        {[] {
             // A field without a value is treated differently by the two: Firebase leaves maxMoves
             // out, while GameAnalytics gets it as null.
             Bus::OnLevelFailed("level_failed", {{"level", 4}, {"maxMoves", {}}});
         },
         R"({"event":"level_failed","parameters":{"status":"level_failed","level":4}})",
         R"({"progression":"Fail","level":"level_failed","fields":{"level":4,"maxMoves":null}})"},
        {[] {
             // Covers the conversions: true arrives as 1, 2.f stays the floating 2.0 and an enum
             // value arrives as its name. The vector has no conversion, so the field l is missing
             // from both lines while the fields before it still arrive.
             Bus::OnLevelReplay("r", {{"b", true}, {"f", 2.f}, {"e", AdType::Banner}, {"l", std::vector{1}}});
         },
         R"({"event":"r","parameters":{"status":"r","b":1,"f":2.0,"e":"Banner"}})",
         R"({"progression":"Start","level":"r","fields":{"b":1,"f":2.0,"e":"Banner"}})"},
        {[] { Bus::TrackEvent(AnalyticsEventType::LevelComplete); }, "", ""},
        {[] { Bus::TrackEvent(AnalyticsEventType::LevelComplete, std::make_shared<AnalyticsRVData>()); }, "", ""},
    });
    // The dropped field leaves a trace in the log. The match stops at std::vector because the rest
    // of a type's printed name depends on the compiler and its library.
    EXPECT_THAT(app.TakeLog(), Contains(StartsWith("[Analytics] Unsupported LevelDelta type: l = std::vector")));
}

TEST(AnalyticsBackEnds, FirebaseKeepsACurrencysSignAndGameAnalyticsGetsPositiveAmounts) {
    ServicesApp app;
    Check({
        {[] {
             Bus::OnCurrencySource("CurrencySource", {{CurrencyType::Coins, 50}});
         },
         R"({"event":"CurrencySource","parameters":{"currency_coins":50}})",
         R"({"resource":"Source","currency":"Coins","amount":50.0,"itemType":"CurrencySource","itemId":"source"})"},
        {[] {
             // A change of zero still counts as an event for Firebase, but GameAnalytics is sent
             // nothing for it.
             Bus::OnCurrencySource("Gift", {{CurrencyType::Coins, 0}});
         },
         R"({"event":"Gift","parameters":{"currency_coins":0}})", ""},
        {[] {
             // The sink is raised with -30. Firebase keeps the sign, and GameAnalytics gets 30.0
             // because the word Sink already tells the direction.
             Bus::OnCurrencySink("CurrencySink", {{CurrencyType::Coins, -30}});
         },
         R"({"event":"CurrencySink","parameters":{"currency_coins":-30}})",
         R"({"resource":"Sink","currency":"Coins","amount":30.0,"itemType":"CurrencySink","itemId":"sink"})"},
    });
}

TEST(AnalyticsBackEnds, PurchaseEvents) {
    ServicesApp app;
    IAPItem item;
    item.androidID = "gold.small";
    item.productKeyType = ProductKeyType::GoldSmall;
    // Shared because TrackEvent takes its data as a shared pointer, while OnIAPPurchased takes the
    // record itself. Both cases below therefore describe the same purchase.
    const auto purchase = std::make_shared<AnalyticsIAPData>();
    // The record only points at the local item, so the item has to outlive every case that raises
    // the record.
    purchase->Item = &item;
    // 4.75 has an exact binary form, so the float prints as 4.75 and can be compared as text.
    purchase->LocalizedPrice = 4.75f;
    // Builds the expected Firebase line, in which only the name and the price differ between the
    // cases.
    const auto firebase = [](std::string name, std::string price) {
        return R"({"event":")" + name + R"(","parameters":{"product_id":"gold.small","product_key_type":"GoldSmall",)" +
               R"("product_type":"Consumable","product_time":"0","price":)" + price + "}}";
    };
    // A click carries only the item, so its price is 0.0. The first purchase reaches Firebase
    // under the name IAPPurchased, and only GameAnalytics tells it apart. A failed purchase and a
    // click without an item send nothing to either service.
    Check({
        {[&] { Bus::OnIAPClicked(&item); }, firebase("IAPClicked", "0.0"), R"({"design":"iap_clicked:GoldSmall:0"})"},
        {[&] { Bus::OnIAPPurchased(*purchase); }, firebase("IAPPurchased", "4.75"),
         R"({"business":"USD","amount":4,"itemType":"Consumable","itemId":"gold.small","cartType":"IAPPurchased"})"},
        {[&] { Bus::TrackEvent(AnalyticsEventType::IAPFirstPurchase, purchase); }, firebase("IAPPurchased", "4.75"),
         R"({"design":"iap_first_purchase:gold.small"})"},
        {[&] { Bus::OnIAPFailed(&item, PurchaseFailureReason::UserCancelled); }, "", ""},
        {[] { Bus::OnIAPClicked(nullptr); }, "", ""},
    });
}

TEST(AnalyticsBackEnds, AdvertisementEvents) {
    ServicesApp app;
    const auto video = [](std::string name) {
        return R"({"event":")" + name + R"(","parameters":{"RewardedVideo":"p"}})";
    };
    const auto ad = [](std::string action) {
        return R"({"ad":")" + action + R"(","type":"RewardedVideo","network":"AdMob","placement":"p"})";
    };
    // A click goes to Firebase with the placement itself as the event's name and no parameters, so
    // p stands where the others have RVShow or RVComplete. The interstitial event is for Firebase
    // alone.
    Check({
        {[] { Bus::OnRVClicked("p"); }, R"({"event":"p","parameters":{}})", ad("Clicked")},
        {[] { Bus::OnRVShow("p"); }, video("RVShow"), ad("Show")},
        {[] { Bus::OnRVComplete("p"); }, video("RVComplete"), ad("Loaded")},
        {[] { Bus::OnRVFailed("p"); }, video("RVFailed"), ad("FailedShow")},
        {[] { Bus::OnInterstitialDisplayed("p"); },
         R"({"event":"InterstitialDisplayed","parameters":{"InterstitiaAdVideo":"p"}})", ""},
    });
}

TEST(AnalyticsBackEnds, AFailedDependencyCheckIsLoggedOnceAndStopsNothing) {
    test::TestApp app;
    // Replaces the prepared answer with one that has not come yet, so that Init has to go on
    // without it.
    Firebase().dependencies = {};
    AnalyticsModules::Init();
    app.Step(2);
    // The answer comes from another thread, as a platform callback may. The captured copy shares
    // its state with the device's reply, and the join makes sure the answer is set before the next
    // step looks for it.
    std::thread([reply = Firebase().dependencies] { reply.Set("UnavailableDisabled"); }).join();
    app.Step(2);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[FirebaseAnalytics] Dependency error: UnavailableDisabled"));
    // The failed check does not shut the module: an event raised afterwards is still sent.
    Bus::OnRVClicked("p");
    EXPECT_THAT(Firebase().events, SizeIs(1));
}

TEST(AnalyticsFile, StaysWithinItsBoundAndKeepsTheNewestEvents) {
    constexpr std::size_t kBound = 500;
    const test::TempFolder folder;
    const platform::Files files(folder.Path());
    platform::JournalFirebase service(platform::AnalyticsFile(files.PathOf("events"), "Firebase", kBound));
    // A line takes at least 22 bytes, so a hundred of them exceed 2200 bytes and the bound of 500
    // is passed several times.
    for (int number = 0; number < 100; ++number) service.LogEvent("e" + std::to_string(number), {});

    // The newest event must be in the current file, which shows that the older lines are the ones
    // that give way.
    EXPECT_THAT(files.Read("events").value(), AllOf(SizeIs(Le(kBound)), HasSubstr(R"(Z Firebase {"event":"e99")")));
    // More than 250 bytes in the older file shows that the current one is moved aside when nearly
    // full, not after a line or two. The two files together never hold more than twice the bound.
    EXPECT_THAT(files.Read("events.old").value(), SizeIs(AllOf(Gt(kBound / 2), Le(kBound))));
}

// A link planted at either name, to a file outside the data folder, takes no event there: at the file's own name the
// events are lost, as on a disk that refuses them, and one at the older file's name is replaced, not followed.
TEST(AnalyticsFile, AppendsThroughNoLink) {
    constexpr std::size_t kBound = 500;
    for (const char* planted : {"events", "events.old"}) {
        SCOPED_TRACE(planted);
        const test::TempFolder folder;
        folder.Write("outside", "theirs");
        const platform::Files files(folder.PathOf("data"));
        folder.Link(std::string("data/") + planted, folder.PathOf("outside"));
        platform::JournalFirebase service(platform::AnalyticsFile(files.PathOf("events"), "Firebase", kBound));
        // The older name is touched only when the current file is full, so the case of events.old
        // needs enough events to get past 500 bytes.
        for (int number = 0; number < 100; ++number) service.LogEvent("e" + std::to_string(number), {});

        EXPECT_EQ(folder.Read("outside"), "theirs");
        // Compared as a string_view because two plain char pointers would be compared by address,
        // not by text.
        if (planted == std::string_view("events")) {
            // The link is left as it was, and since nothing was written through it, no older file
            // came about either.
            EXPECT_TRUE(std::filesystem::is_symlink(folder.PathOf("data/events")));
            EXPECT_FALSE(files.Exists("events.old"));
        } else {
            EXPECT_THAT(files.Read("events").value(), HasSubstr(R"(Z Firebase {"event":"e99")"));
            // The older file now holds events in place of the text from outside, so the link
            // itself was replaced when the current file was moved to that name.
            EXPECT_THAT(files.Read("events.old").value(), HasSubstr("Firebase"));
        }
    }
}

}  // namespace
}  // namespace Varnholt
