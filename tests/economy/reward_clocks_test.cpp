// Daily and timed rewards without their panel: their clocks, their cycles and their storage.
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "economy/daily/reward_integrations.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/scene/template.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// With three prizes, of 10, 20 and 30. Without a list of time services it follows the device's clock.
template <class T>
Ref<T> Add(int id = 0, std::optional<std::vector<CloudClock>> services = {}) {
    // The scope lives until this function returns, so it covers the creation of the object and
    // every field that is set below.
    const BuildScope scope;
    const auto reward = SceneObject::Create("Reward").AddComponent<T>();
    reward->instanceId = id;
    reward->rewards = {{"gems", 10}, {"gems", 20}, {"gems", 30}};
    // An empty list is not the same as no list: with an empty one the component still wants the
    // cloud clock but has no service to ask, which NoServiceOrASilentOneIsAFailure relies on.
    reward->useCloudClock = services.has_value();
    if (services) reward->cloudClockList = *services;
    return reward;
}

// Follows the device's clock and runs one frame, after which the tests read the reward's state. A
// test that must change a field or add a listener before that frame calls Add and steps by itself.
template <class T>
Ref<T> Start(test::TestApp& app, int id = 0) {
    const Ref<T> reward = Add<T>(id);
    app.Step();
    return reward;
}

// Every test here runs once for each storage kind, whose name goes into the settings as SaveType.
// The device stands five hours behind UTC, so a record that mixed local time with UTC would be
// hours off.
class RewardStorage : public testing::TestWithParam<std::string> {
protected:
    test::TestApp app{{.settings = R"({"MiniGameSetting": {"SaveType": ")" + GetParam() + "\"}}",
                       .utcOffsetSeconds = -5 * 3600,
                       .onLaunch = [] { SaveController::Init(0); }}};

    // Unlike QuitFor, this asks for no save before the app ends. Whatever a test finds after it
    // must have been stored at the claim itself.
    void CutPowerFor(double seconds) {
        app.Kill();
        app.Launch(seconds);
    }
    void QuitFor(double seconds) {
        SaveController::Save();
        app.Restart(seconds);
    }
};

// Each visit adds its time away to the clock. Day 1 is claimed at once; a minute short of 24 hours
// nothing is offered, and that minute later day 2 is. Ten days away still give day 3, so a missed
// day doesn't reset the ladder. After the third and last prize an hour is too soon, and a day more
// offers day 1 again.
TEST_P(RewardStorage, TheLadderClimbsEvery24HoursAndStartsAgain) {
    const struct {
        double away;
        int available;
    } visits[] = {{0, 1}, {kDay - 60, 0}, {60, 2}, {10 * kDay, 3}, {kHour, 0}, {kDay, 1}, {kDay, 2}};
    for (const auto& visit : visits) {
        CutPowerFor(visit.away);
        const auto ladder = Start<DailyRewards>(app);
        ASSERT_EQ(ladder->availableReward, visit.available);
        if (visit.available > 0) ladder->ClaimPrize();
    }
    // The record must be in the storage that was chosen and in neither of the others, so each line
    // checks both presence and absence, depending on the parameter.
    EXPECT_EQ(app.data.Read("dailyrewards/dailyrewards_save.json").has_value(), GetParam() == "JsonBase");
    EXPECT_EQ(Preferences::HasKey("dailyrewards_save"), GetParam() == "PreferenceStore");
    EXPECT_EQ(SaveController::GetSaveObject<DailyRewardsSaveData>()->instances.empty(), GetParam() != "FrameworkSave");

    DailyRewardsPersistence::Delete();
    EXPECT_TRUE(DailyRewardsPersistence::Load().instances.empty());
}

// The first ladder moves its own clock 26 hours ahead and may claim day 2. The second has no
// offset, so its second claim is the one that logs the error, and it stays at day 1.
TEST_P(RewardStorage, TwoLaddersKeepTheirOwnRecordsAndTheDebugOffsetSurvives) {
    const auto first = Start<DailyRewards>(app, 1);
    const auto second = Start<DailyRewards>(app, 2);
    first->ClaimPrize();
    first->debugTime = TimeSpan::FromHours(26);
    first->CheckRewards();
    first->ClaimPrize();
    second->ClaimPrize();
    second->ClaimPrize();
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Error! The player is trying to claim the same reward twice."));

    app.Restart();
    const auto again = Start<DailyRewards>(app, 1);
    EXPECT_EQ(again->lastReward, 2);
    // Day 2 was claimed on a clock 26 hours ahead. The wait is a whole day only if that offset
    // came back with the record; without it the result would be 26 hours out.
    EXPECT_NEAR(again->GetTimeDifference().TotalSeconds(), kDay, 1);
    EXPECT_EQ(Start<DailyRewards>(app, 2)->lastReward, 1);
}

TEST_P(RewardStorage, ACountdownGoesOnAcrossRestarts) {
    Start<TimedRewards>(app);
    // Half a second short of 20 minutes leaves a little over 40 of the 60 minutes, which the
    // format cuts to 00:40:00. An exact 20 minutes would show 00:39:59 as soon as a frame had
    // passed.
    QuitFor(20 * 60 - 0.5);
    EXPECT_EQ(Start<TimedRewards>(app)->GetFormattedTime(), "00:40:00");

    QuitFor(2 * kHour);
    // Added without a step, so that the listener is in place before the first frame, in which the
    // countdown may already be found to be over. The extra TickTime must not announce it a second
    // time.
    auto timed = Add<TimedRewards>();
    int announcements = 0;
    timed->onCanClaim.Add([&] { ++announcements; });
    app.Step();
    timed->TickTime();
    EXPECT_EQ(announcements, 1);
    SceneObject::Create("Listener").AddComponent<IntegrationTimedRewards>();
    // Prizes are counted from 0, so this claims the one of 20 gems, which the integration
    // component adds to the preference.
    timed->ClaimReward(1);
    EXPECT_EQ(Preferences::GetInt("MY_REWARD_KEY"), 20);

    QuitFor(0);
    timed = Start<TimedRewards>(app);
    EXPECT_FALSE(timed->canClaim);
    EXPECT_NEAR(timed->timer.TotalSeconds(), kHour, 1);
    timed->timer = TimeSpan(2, 1, 2, 3);
    EXPECT_EQ(timed->GetFormattedTime(), "02 days 01:02:03");
}

// The text can't be read as a date, so the ladder starts again at day 1 although the record says
// 2. The claim still works, the error comes once, and the unreadable record is kept under a name
// ending in .damaged, as a file or as a preference.
TEST_P(RewardStorage, ARecordWithABadDateIsSetAside) {
    DailyRewardsPersistence::SaveInstance({.lastRewardTimeStr = "last Tuesday", .lastReward = 2});
    const auto ladder = Start<DailyRewards>(app);
    EXPECT_EQ(ladder->availableReward, 1);
    ladder->ClaimPrize();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("[DailyRewardsSave] Load failed: ")));
    const std::string kept = app.data.Read("dailyrewards/dailyrewards_save.json.damaged")
                                 .value_or(Preferences::GetString("dailyrewards_save.damaged"));
    EXPECT_THAT(kept, HasSubstr("last Tuesday"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardStorage, testing::Values("JsonBase", "PreferenceStore", "FrameworkSave"),
                         [](const auto& kind) { return kind.param; });

// Found at a claim, a missing day or step would leave the claim half done.
TEST(DailyRewards, SettingsWithoutDaysOrWithoutAStepForEachAreRefusedByName) {
    // Each ladder is paired with the field that its error must name: three prizes with a single
    // step, one prize with no sets at all, and no prizes.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rewards": [{}, {}, {}], "RewardSets": [{"steps": [{"items": []}]}]})",
         "dailyRewards.RewardSets[0].steps: "},
        {R"({"rewards": [{}], "RewardSets": []})", "dailyRewards.RewardSets: "},
        {R"({"rewards": []})", "dailyRewards.rewards: "},
    };
    for (const auto& [ladder, field] : cases) {
        SCOPED_TRACE(ladder);
        const test::TestApp app({.settings = fmt::format(R"({{"dailyRewards": {}}})", ladder)});
        const auto rewards = SceneObject::Create("Daily").AddComponent<DailyRewards>();
        EXPECT_THROW(Settings::ReadInto("dailyRewards", *rewards), SettingsError);
        EXPECT_THAT(Application::Failure(), testing::Optional(HasSubstr(std::string("the test's settings: ") + field)));
    }
    // Leaving RewardSets out is not the same as giving an empty list: here the settings are
    // accepted, and the ladder counts seven days.
    const test::TestApp app({.settings = R"({"dailyRewards": {"rewards": [{}]}})"});
    const auto shipped = SceneObject::Create("Daily").AddComponent<DailyRewards>();
    Settings::ReadInto("dailyRewards", *shipped);
    EXPECT_EQ(shipped->GetTotalDays(), 7) << "more steps than days are only left unused";
}

TEST(TimedRewards, RunsOutOnTimeAndWritesItsFileOnce) {
    test::TestApp app;
    int writes = 0;
    // The hook returns false, so it refuses nothing and only counts. It counts renames alone,
    // because a single file write may pass through several steps.
    Device().files->SetWriteFault([&](platform::Files::WriteStep step, const std::string&) {
        writes += step == platform::Files::WriteStep::Rename;
        return false;
    });
    const auto timed = Add<TimedRewards>();
    timed->maxTime = 10;
    int frames = 0;
    // Ten seconds take about 600 frames of a sixtieth of a second. The limit of 1000 ends the loop
    // if the countdown never does.
    for (; !timed->canClaim && frames < 1000; ++frames) {
        app.Step();
        timed->TickTime();
    }
    // The hook holds a reference to writes, which is destroyed before app. It has to go before the
    // app shuts down, when a late write could still call it.
    Device().files->SetWriteFault({});
    EXPECT_NEAR(frames, 600, 1);
    EXPECT_EQ(writes, 1);
}

// Instances are told apart by id within their type. The later of two with id 0 is gone after the
// first frame, and its Ref then tests false, while id 1 is left alone.
TEST(RewardClock, OnlyOneSingletonOfAnIdSurvives) {
    test::TestApp app;
    const auto first = Add<DailyRewards>();
    const auto twin = Add<DailyRewards>();
    const auto other = Add<DailyRewards>(1);
    app.Step();
    EXPECT_FALSE(twin);
    EXPECT_EQ(DailyRewards::GetInstance(0), first);
    EXPECT_EQ(DailyRewards::GetInstance(1), other);
}

const test::ServedReply kTenOClock{.body = R"({"datetime": "2030-01-02T10:00:00.000000-05:00"})"};

// The services are asked in order. The first fails with status 500 and gets three requests before
// it is given up; the second answers, but without a date. The third is asked once, although two
// components wait for the time.
TEST(CloudClock, TheFirstReadableAnswerServesEveryoneAndStandsStillInTheBackground) {
    const test::LoopbackServer broken(test::ServedReply{.status = 500});
    const test::LoopbackServer blank(test::ServedReply{.body = "{}"});
    const test::LoopbackServer sound(kTenOClock);
    test::TestApp app;
    app.SkipClock(42);
    const std::vector<CloudClock> services{{"broken", broken.Url()}, {"blank", blank.Url()}, {"sound", sound.Url()}};
    const auto ladder = Add<DailyRewards>(0, services);
    const auto timed = Add<TimedRewards>(0, services);
    ASSERT_TRUE(app.WaitUntil([&] { return ladder->isInitialized && timed->isInitialized; }));

    EXPECT_EQ(broken.Requests().size(), 3u);
    EXPECT_EQ(sound.Requests().size(), 1u);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("Error Loading Cloud Clock: broken Error: HTTP 500"),
                                              StartsWith("Error parsing Cloud Clock date: ")));
    const DateTime told = ladder->now;
    // 10:00 at five hours behind UTC is 15:00 UTC, and the 42 seconds skipped before the request
    // are counted on top. The 5 seconds allow for the requests themselves.
    EXPECT_NEAR((told - DateTime(2030, 1, 2, 15, 0, 42)).TotalSeconds(), 0, 5);

    // A day passes in the background. After the return and one more frame the ladder must show
    // exactly the time it had before.
    app.SetForeground(false);
    app.Step();
    app.SkipClock(kDay);
    app.SetForeground(true);
    app.Step();
    EXPECT_EQ(ladder->now, told);
}

// With no service the failure is reported without a logged error; with a silent one there is one
// error, hence the comparison with the size of the list. The server would answer after 60 seconds
// and the test waits 30, so the request must be given up before its answer.
TEST(CloudClock, NoServiceOrASilentOneIsAFailure) {
    const test::LoopbackServer silent(test::ServedReply{.delaySeconds = 60});
    for (const std::vector<CloudClock>& services : {std::vector<CloudClock>{}, {{"silent", silent.Url()}}}) {
        test::TestApp app;
        const auto timed = Add<TimedRewards>(0, services);
        timed->maxRetries = 1;
        std::string reported;
        timed->onInitialize.Add([&](bool failed, const std::string& why) { reported = failed ? why : ""; });
        EXPECT_TRUE(app.WaitUntil([&] { return !reported.empty(); }, 30));
        EXPECT_EQ(app.TakeErrors().size(), services.size());

        app.Shutdown();
        // A component that never learned the time must not leave a countdown behind, not even at
        // shutdown.
        EXPECT_FALSE(app.data.Read("timedrewards/timedrewards_save.json"));
    }
}

// The ids differ, so both components survive the first frame. The starter is destroyed before the
// time has come, and the waiter must still get it.
TEST(CloudClock, AWaitingComponentTakesOverFromOneThatIsDestroyed) {
    const test::LoopbackServer server(kTenOClock);
    test::TestApp app;
    const std::vector<CloudClock> services{{"sound", server.Url()}};
    const auto starter = Add<DailyRewards>(0, services);
    const auto waiter = Add<DailyRewards>(1, services);
    app.Step();
    starter->Object().DestroyNow();
    EXPECT_TRUE(app.WaitUntil([&] { return waiter->isInitialized; }));
}

}  // namespace
}  // namespace Varnholt
