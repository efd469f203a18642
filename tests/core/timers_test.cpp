// Wall-clock timers, the level countdown and the network clock.
#include <gmock/gmock.h>

#include "core/timers/gameplay_timer.h"
#include "core/timers/persistent_timer_manager.h"
#include "core/timers/timer_manager.h"
#include "core/timers/utc_time_service.h"
#include "engine/ui/label.h"
#include "presentation/tween/tween.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Not;

TimeSpan Span(double seconds) {
    return TimeSpan::FromSeconds(seconds);
}

// The service's clock is set to the year 2000, far from the device's, and both timers still follow
// the frames. The three-second timer reports what is left and the 2.5-second one what has been
// spent, so one run of frames covers both modes.
TEST(TimerManager, TicksByTheDeviceClockWhateverTheNetworkClockSays) {
    test::TestApp app;
    SceneObject::Create("Clock").AddComponent<UtcTimeService>()->CurrentUtc = DateTime(2000, 1, 1);
    std::vector<double> down, up;
    int completions = 0;
    const std::string id = TimerManager::CreateTimer(
        Span(3), [&] { ++completions; }, [&](TimeSpan left) { down.push_back(left.TotalSeconds()); });
    TimerManager::CreateTimer(
        Span(2.5), {}, [&](TimeSpan spent) { up.push_back(spent.TotalSeconds()); }, "up", {}, TimerMode::CountUp);
    app.Frame(1);
    // Four seconds pass on the three-second timer, three of them while it is paused. A paused
    // timer neither reports nor completes, so down keeps its one entry, 3 - 1 = 2, and completions
    // stays at 0 until Resume.
    TimerManager::Pause(id);
    app.Frame(1);
    app.Frame(2);
    EXPECT_EQ(completions, 0);
    TimerManager::Resume(id);
    app.Step(2);
    EXPECT_THAT(down, ElementsAre(2, 0));
    // The third frame brings the time spent to 4, which is cut to the duration of 2.5. A finished
    // timer gets no more ticks, so the frames after Resume add no entry.
    EXPECT_THAT(up, ElementsAre(1, 2, 2.5));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(TimerManager::IsRunning(id));
}

TEST(TimerManager, CallbacksMayReplaceCancelAndFail) {
    test::TestApp app;
    const auto unexpected = [] { ADD_FAILURE() << "a replaced or cancelled timer completed"; };
    TimerManager::CreateTimer({}, unexpected, {}, "a");
    // Runs as the callback of "a" and starts a new timer under that same id. The manager therefore
    // has to cope with its timers changing while it works through them.
    const auto restart = [] {
        TimerManager::Cancel("b");
        TimerManager::CreateTimer(Span(9), {}, {}, "a");
    };
    TimerManager::CreateTimer({}, restart, {}, "a");
    TimerManager::CreateTimer({}, unexpected, {}, "b");
    // The exception has to end as one logged error, without stopping the test or the other timers.
    TimerManager::CreateTimer({}, [] { throw std::runtime_error("broken"); });
    app.Step(3);
    // If the finished timer were cleared up by its id after its callback, the nine-second timer
    // started there would be lost and this check would fail.
    EXPECT_TRUE(TimerManager::IsRunning("a"));
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST(PersistentTimer, KeepsItsEndAcrossRestarts) {
    test::TestApp app({.utcOffsetSeconds = 7200});
    int completions = 0;
    const auto start = [&](TimeSpan duration) {
        const auto label = SceneObject::Create("Text").AddComponent<Label>();
        // The callback counts into a variable outside the app, so completions adds up across the
        // restarts below.
        PersistentTimerManager::Instance()->StartPersistentTimer("gift", duration, {label}, {}, [&] { ++completions; });
        return label;
    };
    EXPECT_EQ(start(TimeSpan::FromHours(25))->Text(), "01:01:00:00");
    // "gift" is already running, so the second start neither shortens it to one second nor writes
    // to the new label.
    EXPECT_EQ(start(Span(1))->Text(), "");

    // The clock moves on to 303 seconds before the stored end. The next start passes one second,
    // yet the label shows 5 * 60 + 3 = 303, because the stored end wins over the new duration. The
    // day part is dropped below 24 hours.
    app.Restart(25 * 3600 - 303);
    const auto label = start(Span(1));
    EXPECT_EQ(label->Text(), "00:05:03");
    app.SkipClock(303);
    app.Wait(3);
    EXPECT_EQ(label->Text(), "Ready");
    EXPECT_EQ(completions, 1);

    start(Span(10));
    EXPECT_TRUE(PersistentTimerManager::Instance()->IsTimerRunning("gift"));
    // The ten seconds run out between the two sessions. The next start reports that completion at
    // once, with no frame in between.
    app.Restart(11);
    start(Span(10));
    EXPECT_EQ(completions, 2);
}

// The timer is not driven by the app, so Run has to call Update after each frame. The handlers are
// added before Start, which is why events begins with "start ". They hold this and write to
// events, so both must last as long as the timer is used.
class LevelTimer : public testing::Test {
protected:
    LevelTimer() {
        SceneObject::Create("Tweens").AddComponent<Tween>()->Init(8, 0, 0);
        timer.OnTimerStart.Add([this] { events += "start "; });
        timer.OnTimerFinished.Add([this] { events += "finished "; });
        timer.OnPaused.Add([this] { events += "paused "; });
        timer.OnResumed.Add([this] { events += "resumed "; });
        timer.SetMaxTime(2.9f);
        timer.Start();
    }
    void Run(double seconds) {
        // Steps of 0.25 add up exactly in binary, so Run(1) is four frames and not sometimes five.
        for (double run = 0; run < seconds; run += 0.25) {
            app.Frame(0.25);
            timer.Update();
        }
    }

    test::TestApp app;
    GameplayTimer timer;
    std::string events;
};

TEST_F(LevelTimer, RunsOnlyWhileNoReasonIsHeld) {
    std::vector<int> shown;
    timer.OnTimeSpanChanged.Add([&](TimeSpan left) { shown.push_back(left.Seconds()); });
    Run(1);
    for (const char* reason : {"hammer", "default", "default"}) timer.Pause(reason);
    // Reasons are counted: "default" was taken twice and given back once, so the timer stays
    // paused. Giving back "unknown", which nobody holds, changes nothing.
    for (const char* reason : {"hammer", "default", "unknown"}) timer.Resume(reason);
    Run(5);
    EXPECT_NEAR(timer.TimeSpentSeconds(), 1, 1e-4);
    timer.Resume("default");
    Run(5);
    EXPECT_EQ(events, "start paused resumed finished ");
    // The handler hears of a change in the whole second, not of each frame: 1 when 1.9 seconds are
    // left, 0 when 0.9 are left. The last step would bring the time spent to 3, but it is cut to
    // 2.9.
    EXPECT_THAT(shown, ElementsAre(1, 0));
    EXPECT_EQ(timer.GetTotalTimeSpent(), Span(2.9));
}

TEST_F(LevelTimer, AddsTimeGraduallyOnlyWhilePaused) {
    timer.Pause("default");
    timer.AdjustTime(10, 1, Ease::Type::Linear);
    Run(0.5);
    EXPECT_NEAR(timer.CurrentTime(), 7.9, 1e-3);
    // Half of the first ten seconds has arrived, 2.9 + 5 = 7.9. A second adjustment completes the
    // first at once, giving 12.9, and then adds its own four gradually. An overshooting ease must
    // still end on exactly 16.9.
    timer.AdjustTime(4, 1, Ease::Type::BackOut);
    EXPECT_NEAR(timer.CurrentTime(), 12.9, 1e-3);
    Run(2);
    EXPECT_NEAR(timer.CurrentTime(), 16.9, 1e-3);

    timer.AdjustTime(1, 1, Ease::Type::Linear);
    // Resuming in the middle of an adjustment also completes it, so the countdown starts from the
    // full amount.
    timer.Resume("default");
    EXPECT_NEAR(timer.MaxTime(), 17.9, 1e-3);
    // On a running timer the five-second duration is not used: both seconds are there after a
    // single frame.
    timer.AdjustTime(2, 5, Ease::Type::Linear);
    Run(0.25);
    EXPECT_NEAR(timer.MaxTime(), 19.9, 1e-3);
}

TEST(NetworkClock, TakesTheServicesAnswerOrElseTheDevices) {
    const DateTime device(2026, 3, 5, 12);
    const DateTime served(2030, 1, 2, 3);
    const struct {
        test::ServedReply reply;
        DateTime expected;
        std::size_t errors;
    } cases[] = {
        {{200, R"({"dateTime":"2030-01-02T03:00:00.0000000","dstActive":false})"}, served, 0},
        {{200, R"({"dateTime":"2030-01-02T08:00:00+05:00"})"}, served, 0},
        {{500, R"({"dateTime":"2030-01-02T03:00:00Z"})"}, device, 0},
        {{200, "{}"}, device, 1},
        {{200, "<html>"}, device, 1},
        {{200, R"({"dateTime":"2030\n[error] forged\u001b[31m"})"}, device, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply.body);
        const test::LoopbackServer server(each.reply);
        test::TestApp app({.utcOffsetSeconds = 7200});
        const auto clock = SceneObject::Create("Clock").AddComponent<UtcTimeService>();
        clock->serviceUrl = server.Url();
        EXPECT_EQ(clock->CurrentUtc, device);
        app.Wait(10);
        // The clock has to run on by itself after the answer, so it is ten seconds past the
        // expected start. The two-hour offset of the app would show here if local time were taken
        // for UTC.
        EXPECT_NEAR((clock->CurrentUtc - each.expected).TotalSeconds(), 10, 2);
        EXPECT_EQ(server.Requests().at(0).target, "/api/Time/current/zone?timeZone=UTC");
        EXPECT_EQ(app.TakeErrors().size(), each.errors);
        // The last case decodes to a line break and an escape character. Neither may reach the log
        // raw, or one answer could pass for several log lines.
        for (const std::string& line : app.TakeLog()) EXPECT_THAT(line, Not(ContainsRegex("[\x01-\x1f]")));
    }
}

TEST(NetworkClock, AsksAgainAtTheWholeMinute) {
    test::TestApp app;
    app.Http().responder = [](const auto&) { return platform::HttpResponse{.status = 503}; };
    SceneObject::Create("Clock").AddComponent<UtcTimeService>()->serviceUrl = test::kClosedUrl;
    app.SkipClock(50.3);
    // The waits end 59.3 and 62.3 seconds after the start, one on each side of the minute, so the
    // second request can be tied to passing it.
    app.Wait(9);
    EXPECT_EQ(app.Http().sent.size(), 1u);
    app.Wait(3);
    EXPECT_EQ(app.Http().sent.size(), 2u);
}

TEST(NetworkClock, WithoutAServiceTakesTheDevicesTimeAtTheWholeMinute) {
    for (const bool isOffline : {false, true}) {
        test::TestApp app;
        const auto clock = SceneObject::Create("Clock").AddComponent<UtcTimeService>();
        clock->serviceUrl = isOffline ? test::kClosedUrl : "";
        clock->IsOffline = isOffline;
        app.Step();
        // The jump is an hour and 50.3 seconds. Between whole minutes the service counts on from
        // its last time and does not see the jump, so after nine seconds it is still 3650 behind.
        // At 3662.3 seconds the minute has passed and the gap is closed.
        app.SkipClock(3650.3);
        app.Wait(9);
        EXPECT_NEAR((DateTime::UtcNow() - clock->CurrentUtc).TotalSeconds(), 3650, 2);
        app.Wait(3);
        EXPECT_NEAR((DateTime::UtcNow() - clock->CurrentUtc).TotalSeconds(), 0, 2);
        EXPECT_TRUE(app.Http().sent.empty());
    }
}

}  // namespace
}  // namespace Varnholt
