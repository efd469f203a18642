// The services as the whole game uses them, with the shipped settings.
#include "engine/app/preferences.h"
#include "platform/desktop/absent_services.h"
#include "platform/desktop/no_vibrator.h"
#include "services/ads/ads_manager.h"
#include "services/monetization/monetization.h"
#include "services/notifications/notification_manager.h"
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
    // OpenCount is planted through onLaunch because the rating request checked below depends on
    // the stored count. The desktop test further down shows one start turning a 4 into a 5.
    GameApp app({.onLaunch = [] { Preferences::SetInt("OpenCount", 4); }});
    WaitForLevel(app);
    EXPECT_THAT(app.TakeLog(), Contains("No update available.").Times(1));
    EXPECT_EQ(Scripted<ScriptedReviews>(Device().reviews).requests, 1);
    EXPECT_TRUE(IsMonetizationActive());
    EXPECT_TRUE(AdsManager::IsModuleActive(AdProvider::Dummy));
    // Active and initialised are separate states: the Dummy provider is switched on, yet start-up
    // has not started it.
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
}

TEST(ServicesInTheGame, PlayReachesBothAnalyticsServicesAndALostLifeSchedulesOneReminder) {
    GameApp app({.levels = FixturePath("levels")});
    // This refers to the live container, so later checks see what play adds without fetching it
    // again. Replacing the notifications service during the test would leave it dangling.
    const auto& tray = Scripted<ScriptedNotifications>(Device().notifications).scheduled;
    WaitForLevel(app);
    // Three wrong arrows fail the level. Reviving costs 100 coins instead of a life and the board
    // is then solved, so the tray must still be empty.
    TapWrongArrows(app, 3);
    app.TapButton("ReviveCoins");
    WaitForLevel(app);
    SolveBoard(app);
    TapIntoLevel(app, "Next");
    EXPECT_THAT(tray, IsEmpty());

    // This second failure is closed and replayed rather than revived, which costs the life that
    // the reminder is for.
    TapWrongArrows(app, 3);
    app.TapButton("Close");
    WaitForPage(app, "UILevelQuitPopUpGameOver");
    TapIntoLevel(app, "ConfirmReplay");
    app.Wait(2);
    // An ASSERT, since the next line dereferences begin() and must not run on an empty tray.
    ASSERT_THAT(tray, SizeIs(1));
    EXPECT_EQ(tray.begin()->second.notification.title, "A life is back");

    // IsSupersetOf ignores order and tolerates extra events, but needs a separate event for each
    // matcher. The revive shows up here as -100 coins and in the other service as a Sink of 100.
    EXPECT_THAT(Scripted<RecordingFirebase>(Device().firebase).events,
                IsSupersetOf({HasSubstr(R"("level_failed","level":0)"), HasSubstr(R"("currency_coins":-100)"),
                              HasSubstr(R"("level_complete","level":0)"), HasSubstr("CurrencySource"),
                              HasSubstr("level_replay")}));
    EXPECT_THAT(Scripted<RecordingGameAnalytics>(Device().gameAnalytics).events,
                IsSupersetOf({HasSubstr(R"("Fail")"), HasSubstr(R"("Sink","currency":"Coins","amount":100)"),
                              HasSubstr(R"("Complete")"), HasSubstr(R"("Source")"), HasSubstr(R"("Start")")}));
}

void UseDesktopServices() {
    Device().adNetwork = std::make_unique<NoAdNetwork>();
    Device().reviews = std::make_unique<NoReviews>();
    Device().updates = std::make_unique<NoUpdates>();
    Device().notifications = std::make_unique<NoNotifications>();
    Device().permissions = std::make_unique<NoPermissions>();
    Device().vibrator = std::make_unique<NoVibrator>();
}

TEST(ServicesInTheGame, ADesktopWithNothingToOfferIsPlayedWithoutAnError) {
    GameApp app({.levels = FixturePath("levels"), .onLaunch = UseDesktopServices});
    // Setting the count after the app is built is still early enough, because it is raised later
    // in the start: 4 becomes 5.
    Preferences::SetInt("OpenCount", 4);
    WaitForLevel(app);
    SolveBoard(app);
    EXPECT_THAT(app.TakeLog(), Contains("No update available."));
    EXPECT_EQ(Preferences::GetInt("OpenCount"), 5) << "no store took the rating request";

    std::string permission;
    const auto notifications = NotificationManager::Instance();
    notifications->RequestNotificationPermision([&](bool, const std::string& status) { permission = status; });
    notifications->Trigger("Health");
    // Taken between two identical triggers, so the comparison below shows whether the second one
    // changed the stored ids.
    const std::string ids = Preferences::GetString(NotificationManager::ANDROID_NOTIF_KEY);
    notifications->Trigger("Health");
    app.Step();
    EXPECT_EQ(permission, "NotificationsBlockedForApp");
    EXPECT_EQ(Preferences::GetString(NotificationManager::ANDROID_NOTIF_KEY), ids) << "or each trigger is a write";
}

TEST(ServicesInTheGame, TheRateUsButtonHidesAndWritesToSupport) {
    GameApp app;
    WaitForLevel(app);
    const auto rateUs = SceneObject::Create("Rate Us").AddComponent<RateUs>();
    app.Step();
    EXPECT_FALSE(rateUs->Object().ActiveSelf());
    // Called directly because the object has just hidden itself and could not receive a tap.
    rateUs->OnRateUsButtonClick();
    EXPECT_THAT(app.OpenedUrls(), ElementsAre(StartsWith("mailto:")));
}

}  // namespace
}  // namespace Varnholt
