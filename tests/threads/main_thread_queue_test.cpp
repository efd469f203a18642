// What other threads touch: an advertising network's reports, and the listeners of the analytics bus. This folder's
// program is built with the thread sanitizer, or with the address sanitizer in a sanitized build.
#include "services/ads/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/events/shared_event.h"
#include "services/analytics/analytics_controller.h"

namespace Varnholt {
namespace {

constexpr int kThreads = 4;
constexpr int kCallsEach = 2000;

// Runs `work` on several threads, and `frame` on this one until they have ended and once more.
void Race(const std::function<void(int thread)>& work, const Action& frame) {
    std::atomic<int> running = kThreads;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            work(thread);
            --running;
        });
    }
    while (running > 0) frame();
    frame();
}

TEST(Threads, EveryPostedCallRunsOnceOnTheMainThreadInItsPostersOrder) {
    static MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> next(kThreads);
    Race(
        [&](int thread) {
            for (int number = 0; number < kCallsEach; ++number) {
                queue.Post([&, thread, number] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(next[thread]++, number);
                });
            }
        },
        [] { queue.Drain(); });
    EXPECT_EQ(next, std::vector<int>(kThreads, kCallsEach));
}

// Lasting listeners, and listeners that go at once, are added and removed on every thread while the main thread
// raises the event and adds listeners whose owners die there.
template <class SomeEvent>
void ListenersComeAndGo(SomeEvent& event, const Action& raise) {
    int calls = 0;
    Race(
        [&](int) {
            for (int number = 0; number < kCallsEach; ++number) event.Remove(event.Add([](auto&&...) {}));
            event.Add([&](auto&&...) { ++calls; });
        },
        [&] {
            const Tracked owner;
            event.Add(&owner, [&](auto&&...) { calls = -kCallsEach; });
            raise();
        });
    calls = 0;
    raise();
    EXPECT_EQ(calls, kThreads);
    event.Clear();
}

TEST(Threads, ListenersComeAndGoWhileTheEventIsRaisedAndOwnersDie) {
    static SharedEvent<> event;
    ListenersComeAndGo(event, [] { event(); });
}

TEST(Threads, AnalyticsListenersComeAndGoWhileEventsAreTracked) {
    ListenersComeAndGo(AnalyticsController::EventFired, [] { AnalyticsController::OnRVShow("placement"); });
}

// What a listener captured may be gone once its removal has returned, so by then it is not running and won't run,
// whichever thread removes it and however it is removed.
TEST(Threads, ARemovedListenerDoesNotRunOnceItsRemovalHasReturned) {
    static SharedEvent<> event;
    const std::function<void(ListenerId)> removals[] = {
        [](ListenerId id) { event.Remove(id); },
        [](ListenerId) { event.Clear(); },
    };
    for (const auto& remove : removals) {
        std::atomic<int> lateCalls = 0;
        Race(
            [&](int) {
                for (int round = 0; round < kCallsEach * 10 / kThreads; ++round) {
                    const auto isRemoved = std::make_unique<std::atomic<bool>>(false);
                    remove(event.Add([&lateCalls, isRemoved = isRemoved.get()] { lateCalls += *isRemoved; }));
                    *isRemoved = true;
                }
            },
            [] { event(); });
        EXPECT_EQ(lateCalls, 0);
    }
}

// On the raising thread a listener may remove itself, or others, without waiting for itself; the others don't run.
TEST(Threads, AListenerMayRemoveItselfAndOthersWhileTheEventIsRaised) {
    static SharedEvent<> event;
    std::string calls;
    ListenerId first{}, second{};
    first = event.Add([&] {
        calls += "first ";
        event.Remove(first);
        event.Remove(second);
    });
    second = event.Add([&] { calls += "second "; });
    event.Add([&] {
        calls += "third ";
        event.Clear();
        event.Add([&] { calls += "added "; });
    });
    event();
    event();
    EXPECT_EQ(calls, "first third added ");
    event.Clear();

    ListenerId nested{};
    int depth = 0;
    nested = event.Add([&] {
        if (++depth == 1) return event();  // the inner call removes it while this one runs
        event.Remove(nested);
    });
    event();
    event();
    EXPECT_EQ(depth, 2);
}

}  // namespace
}  // namespace Varnholt
