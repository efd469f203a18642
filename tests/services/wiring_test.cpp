// The services as the whole game uses them, with the shipped settings.
#include "engine/app/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/monetization/monetization.h"
#include "services/store_listing/rate_us.h"
#include "services_app.h"
#include "support/fixtures.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

TEST(ServicesInTheGame, StartUpChecksForAnUpdateAsksForARatingOnceAndStartsNoProvider) {
    GameApp app({.onLaunch = [] { Preferences::SetInt("OpenCount", 4); }});
    WaitForLevel(app);
    EXPECT_THAT(app.TakeLog(), Contains("No update available.").Times(1));
    EXPECT_EQ(Scripted<ScriptedReviews>(Device().reviews).requests, 1);
    EXPECT_TRUE(IsMonetizationActive());
    EXPECT_TRUE(AdsManager::IsModuleActive(AdProvider::Dummy));
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
}

TEST(ServicesInTheGame, PlayReachesBothAnalyticsServicesAndALostLifeSchedulesOneReminder) {
    GameApp app({.levels = FixturePath("levels")});
    const auto& tray = Scripted<ScriptedNotifications>(Device().notifications).scheduled;
    WaitForLevel(app);
    TapWrongArrows(app, 3);
    app.TapButton("ReviveCoins");
    WaitForLevel(app);
    SolveBoard(app);
    TapIntoLevel(app, "Next");
    EXPECT_THAT(tray, IsEmpty());

    TapWrongArrows(app, 3);
    app.TapButton("Close");
    WaitForPage(app, "UILevelQuitPopUpGameOver");
    TapIntoLevel(app, "ConfirmReplay");
    app.Wait(2);
    ASSERT_THAT(tray, SizeIs(1));
    EXPECT_EQ(tray.begin()->second.notification.title, "A life is back");

    EXPECT_THAT(Scripted<RecordingFirebase>(Device().firebase).events,
                IsSupersetOf({HasSubstr(R"("level_failed","level":0)"), HasSubstr(R"("currency_coins":-100)"),
                              HasSubstr(R"("level_complete","level":0)"), HasSubstr("CurrencySource"),
                              HasSubstr("level_replay")}));
    EXPECT_THAT(Scripted<RecordingGameAnalytics>(Device().gameAnalytics).events,
                IsSupersetOf({HasSubstr(R"("Fail")"), HasSubstr(R"("Sink","currency":"Coins","amount":100)"),
                              HasSubstr(R"("Complete")"), HasSubstr(R"("Source")"), HasSubstr(R"("Start")")}));
}

TEST(ServicesInTheGame, TheRateUsButtonHidesAndWritesToSupport) {
    GameApp app;
    WaitForLevel(app);
    const auto rateUs = SceneObject::Create("Rate Us").AddComponent<RateUs>();
    app.Step();
    EXPECT_FALSE(rateUs->Object().ActiveSelf());
    rateUs->OnRateUsButtonClick();
    EXPECT_THAT(app.OpenedUrls(), ElementsAre(StartsWith("mailto:")));
}

}  // namespace
}  // namespace Varnholt
