// Scheduling and cancelling local notifications, within a run and across runs.
#include "engine/app/preferences.h"
#include "engine/app/settings.h"
#include "services/notifications/notification_manager.h"
#include "services_app.h"

namespace Varnholt {
namespace {

using namespace testing;
using engine::Ref;
using platform::NotificationPermission;

platform::ScriptedNotifications& Tray() {
    return Scripted<platform::ScriptedNotifications>(Device().notifications);
}

// With the shipped templates.
Ref<NotificationManager> AddManager() {
    const BuildScope scope;
    const auto manager = SceneObject::Create("Notifications").AddComponent<NotificationManager>();
    // Without this the manager would have no configuration and could schedule nothing, as in the
    // last test.
    Settings::ReadInto("notifications", manager->config);
    return manager;
}

std::int64_t SecondsUntilFiring(int id) {
    // Fire times are whole seconds, so the clock's microseconds are divided down and the fraction
    // is dropped. An id that is not pending makes the lookup below throw.
    const std::int64_t now = Device().clock->UnixMicroseconds() / platform::kMicrosecondsPerSecond;
    return Tray().scheduled.at(id).notification.fireTime - now;
}

TEST(Notifications, RepeatedTriggersLeaveOnePendingAndWriteTheDiskOnce) {
    test::TestApp app;
    const auto manager = AddManager();
    int writes = 0;
    // The fault hook serves as a counter: it returns false, so no write fails, and it counts a
    // single step so that one write counts once.
    Device().files->SetWriteFault([&](platform::Files::WriteStep step, const std::string&) {
        writes += step == platform::Files::WriteStep::Rename;
        return false;
    });
    // Forty triggers, a quarter of a second apart, cover ten seconds.
    for (int trigger = 0; trigger < 40; ++trigger) {
        app.Wait(0.25);
        manager->Trigger("Health");
    }
    // The hook refers to the local counter, so it is taken off before the test ends.
    Device().files->SetWriteFault({});

    EXPECT_THAT(Tray().scheduled, ElementsAre(Key(1)));
    // Still the full 1200 seconds, although the first trigger was almost ten seconds ago. Each
    // trigger replaces the pending notification under the same id.
    EXPECT_EQ(SecondsUntilFiring(1), 1200);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Preferences::GetString("ANDROID_NOTIFICATION_MAP"),
              R"({"items":[{"templateId":"Health","androidId":1}]})");
}

TEST(Notifications, OneScheduledJustBeforeAPowerCutCanStillBeReplacedAndCancelled) {
    test::TestApp app;
    const auto manager = AddManager();
    manager->Trigger("Health");
    manager->Trigger("DailyReward");
    // A copy, not a reference. The system keeps its pending notifications when the app dies, so
    // they are put back after the launch.
    const auto tray = Tray();
    app.Kill();
    app.Launch();
    Tray() = tray;

    AddManager()->Trigger("DailyReward");
    // Still two: the new run found the old id of DailyReward in the stored map and replaced that
    // notification. With the map lost, the notification could not be matched to its template.
    EXPECT_THAT(Tray().scheduled, SizeIs(2));
    NotificationManager::Instance()->Cancel("Health");
    EXPECT_THAT(Tray().scheduled, ElementsAre(Key(2)));
    EXPECT_THAT(Preferences::GetString("ANDROID_NOTIFICATION_MAP"), Not(HasSubstr("Health")));
    NotificationManager::Instance()->CancelAll();
    EXPECT_THAT(Tray().scheduled, IsEmpty());
}

TEST(Notifications, DelaysAndChannelsComeFromTheTemplateAndADamagedMapIsIgnored) {
    test::TestApp app({.settings = R"({"notifications": {"templates": [{"id": "A", "androidChannelId": ""}]}})"});
    // The JSON is cut off, so it cannot be read. The ids then start from 1, as with no map.
    Preferences::SetString("ANDROID_NOTIFICATION_MAP", R"({"items": 7)");
    const auto manager = AddManager();
    manager->Trigger("A", -10);
    // A delay of -10 becomes 0 seconds from now, not a time in the past.
    EXPECT_EQ(SecondsUntilFiring(1), 0);
    // The template's channel id is empty, so the first registered channel is used.
    EXPECT_EQ(Tray().scheduled.at(1).channelId, Tray().channels.at(0).id);
    manager->TriggerWithDelay("A", 90);
    // A plain trigger after TriggerWithDelay still gives 90 seconds, so the delay set there holds
    // for later triggers too.
    manager->Trigger("A");
    EXPECT_EQ(SecondsUntilFiring(1), 90);
}

TEST(Notifications, RemoteModeOnlyLogsAndTheLogCanBeSwitchedOff) {
    test::TestApp app({.settings = R"({"notifications": {"notificationMode": "RemoteOnly", "debugLog": true}})"});
    const auto manager = AddManager();
    const auto triggerBoth = [&] {
        // Drops what was logged earlier, so the returned lines come from these two triggers alone.
        app.TakeLog();
        manager->Trigger("DailyReward");
        manager->Trigger("Nope");
        return app.TakeLog();
    };
    EXPECT_THAT(triggerBoth(), IsSupersetOf({"[NotificationManager] Request to send remote notification: Daily reward",
                                             "[NotificationManager] Template Nope not found."}));
    manager->config->debugLog = false;
    EXPECT_THAT(triggerBoth(), IsEmpty());
    EXPECT_THAT(Tray().scheduled, IsEmpty());
}

TEST(Notifications, ThePermissionAnswerWaitsForThePlayer) {
    test::TestApp app;
    // Puts a reply without an answer in place, as while the system's question is still open.
    Tray().permission = {};
    std::string answer;
    AddManager()->RequestNotificationPermision(
        [&](bool isAllowed, const std::string& status) { answer = fmt::format("{} {}", isAllowed, status); });
    app.Step(3);
    EXPECT_EQ(answer, "");
    Tray().permission.Set(NotificationPermission::Denied);
    app.Step();
    EXPECT_EQ(answer, "false Denied");
}

TEST(Notifications, TheFirstManagerStaysEvenWithoutAConfiguration) {
    test::TestApp app;
    const auto first = SceneObject::Create("First").AddComponent<NotificationManager>();
    const auto second = AddManager();
    app.Step();
    // The later manager is removed although it is the one with a configuration. The first stays
    // the instance, so the trigger below reports an error and schedules nothing.
    EXPECT_FALSE(second);
    NotificationManager::Instance()->Trigger("Health", 5);
    EXPECT_EQ(NotificationManager::Instance(), first);
    EXPECT_THAT(Tray().scheduled, IsEmpty());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[NotificationManager] No config assigned."));
}

}  // namespace
}  // namespace Varnholt
