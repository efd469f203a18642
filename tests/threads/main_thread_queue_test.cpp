// What other threads touch: an advertising network's reports, and the listeners of the analytics bus. This folder's
// program is built with the thread sanitizer.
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

}  // namespace
}  // namespace Varnholt
