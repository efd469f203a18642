// What an advertising network's threads touch. This folder's program is built with the thread sanitizer.
#include "services/ads/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "services/ads/shared_event.h"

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

TEST(Threads, ListenersComeAndGoWhileTheEventIsRaisedAndOwnersDie) {
    static SharedEvent<> event;
    int calls = 0;
    Race(
        [&](int) {
            for (int number = 0; number < kCallsEach; ++number) event.Remove(event.Add([] {}));
            event.Add([&] { ++calls; });
        },
        [&] {
            const Tracked owner;
            event.Add(&owner, [&] { calls = -kCallsEach; });
            event();
        });
    calls = 0;
    event();
    EXPECT_EQ(calls, kThreads);
    event.Clear();
}

}  // namespace
}  // namespace Varnholt
