// What other threads touch: an advertising network's reports, and the listeners of the analytics bus. This folder's
// program is built with the thread sanitizer, or with the address sanitizer in a sanitized build.
#include "services/ads/main_thread_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <thread>

#include "core/events/shared_event.h"
#include "services/analytics/analytics_controller.h"

namespace Varnholt {
namespace {

constexpr int kThreads = 4;
constexpr int kCallsEach = 2000;

// Ends the program, failing, if it is still in this scope after a while: a deadlock fails rather than hangs.
class Deadline {
public:
    Deadline()
        : watcher([](std::stop_token over) {
              std::mutex mutex;
              std::condition_variable_any never;
              std::unique_lock lock(mutex);
              never.wait_for(lock, over, std::chrono::seconds(30), [&] { return over.stop_requested(); });
              // The token decides, not what the wait answers: libstdc++ 12's answers false for a stop requested
              // between two of its own checks, which is no timeout.
              if (over.stop_requested()) return;
              std::fprintf(stderr, "%s hangs\n", testing::UnitTest::GetInstance()->current_test_info()->name());
              std::_Exit(1);
          }) {}

private:
    std::jthread watcher;
};

// A capture that calls `released` once its last copy is gone.
struct Released {
    std::function<void()> released;
    ~Released() { released(); }
};
std::shared_ptr<Released> OnRelease(std::function<void()> released) {
    return std::make_shared<Released>(std::move(released));
}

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
// whichever thread removes it and however it is removed. What it captured has been let go by then, and not by the
// raising thread.
TEST(Threads, ARemovedListenerDoesNotRunOnceItsRemovalHasReturned) {
    static SharedEvent<> event;
    const Deadline deadline;
    const std::function<void(ListenerId)> removals[] = {
        [](ListenerId id) { event.Remove(id); },
        [](ListenerId) { event.Clear(); },
    };
    for (const auto& remove : removals) {
        std::atomic<int> lateCalls = 0;
        std::atomic<int> releasesByTheRaise = 0;
        Race(
            [&](int) {
                for (int round = 0; round < kCallsEach * 10 / kThreads; ++round) {
                    const auto isRemoved = std::make_unique<std::atomic<bool>>(false);
                    const auto isReleased = std::make_unique<std::atomic<bool>>(false);
                    const auto release = [&, isReleased = isReleased.get()] {
                        releasesByTheRaise += engine::IsMainThread();
                        *isReleased = true;
                    };
                    remove(event.Add([&lateCalls, isRemoved = isRemoved.get(), capture = OnRelease(release)] {
                        lateCalls += *isRemoved;
                    }));
                    *isRemoved = true;
                    // Also where a Clear on another thread took it first.
                    EXPECT_TRUE(*isReleased);
                }
            },
            [] { event(); });
        EXPECT_EQ(lateCalls, 0);
        EXPECT_EQ(releasesByTheRaise, 0);
    }
}

// However many threads remove a listener at once, none returns before what it captured has been let go: neither one
// that comes while another lets it go, nor the first of two that waited for a call of it under way. What it captured
// is slow to go, and tells the removers apart from their returns.
TEST(Threads, EveryRemovalOfAListenerReturnsOnlyOnceWhatItCapturedIsGone) {
    using namespace std::chrono_literals;
    static SharedEvent<> event;
    const Deadline deadline;
    const auto waitFor = [](const std::function<bool()>& isDone, std::chrono::milliseconds patience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!isDone() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    };
    const std::function<void(ListenerId)> removals[] = {
        [](ListenerId id) { event.Remove(id); },
        [](ListenerId) { event.Clear(); },
    };
    for (const bool isWhileItRuns : {false, true}) {
        for (const auto& remove : removals) {
            SCOPED_TRACE(testing::Message() << (isWhileItRuns ? "while it runs" : "while it is let go") << ", by "
                                            << (&remove == &removals[0] ? "Remove" : "Clear"));
            std::atomic<bool> isRunning = false, isLettingGo = false, isReleased = false;
            std::atomic<int> started = 0, returned = 0;
            // It goes once a removal has returned, or after a while, which a removal that waits for it sees out.
            auto capture = OnRelease([&] {
                isLettingGo = true;
                waitFor([&] { return returned > 0; }, 300ms);
                isReleased = true;
            });
            const ListenerId id = event.Add([&, capture = std::move(capture)] {
                isRunning = true;
                waitFor([&] { return started == 2; }, 5000ms);
                std::this_thread::sleep_for(20ms);  // for both to reach their wait
            });
            std::array<bool, 2> wasReleased{};
            std::vector<std::jthread> removers;
            for (int remover = 0; remover < 2; ++remover) {
                removers.emplace_back([&, remover] {
                    if (isWhileItRuns) waitFor([&] { return isRunning.load(); }, 5000ms);
                    if (!isWhileItRuns && remover == 1) waitFor([&] { return isLettingGo.load(); }, 5000ms);
                    ++started;
                    remove(id);
                    wasReleased[remover] = isReleased;
                    ++returned;
                });
            }
            if (isWhileItRuns) event();
            removers.clear();
            EXPECT_TRUE(wasReleased[0]);
            EXPECT_TRUE(wasReleased[1]);
        }
    }
}

// However a listener is let go, what it captured goes outside the event's lock, on the thread that let go of it: its
// destructor may add and remove listeners of the same event.
TEST(Threads, WhatAListenerCapturedMayAddAndRemoveListenersAsItGoes) {
    static SharedEvent<> event;
    const Deadline deadline;
    enum class Way { ItsOwnerDies, ItIsRemoved, TheEventIsCleared, ItRemovesItself, ItIsRemovedOnAnotherThread };
    for (const Way way : {Way::ItsOwnerDies, Way::ItIsRemoved, Way::TheEventIsCleared, Way::ItRemovesItself,
                          Way::ItIsRemovedOnAnotherThread}) {
        SCOPED_TRACE(static_cast<int>(way));
        int otherCalls = 0, addedCalls = 0, releases = 0;
        std::thread::id releasedOn;
        const ListenerId other = event.Add([&] { ++otherCalls; });
        auto owner = std::make_unique<Tracked>();
        ListenerId id{};
        auto listener = [&, capture = OnRelease([&] {
                                ++releases;
                                releasedOn = std::this_thread::get_id();
                                event.Remove(other);
                                event.Add([&] { ++addedCalls; });
                            })] {
            if (way == Way::ItRemovesItself) event.Remove(id);
        };
        id = way == Way::ItsOwnerDies ? event.Add(owner.get(), std::move(listener)) : event.Add(std::move(listener));

        std::thread::id letGoOn = std::this_thread::get_id();
        switch (way) {
            case Way::ItsOwnerDies:
                owner.reset();
                event();
                break;
            case Way::ItIsRemoved: event.Remove(id); break;
            case Way::TheEventIsCleared: event.Clear(); break;
            case Way::ItRemovesItself: event(); break;
            case Way::ItIsRemovedOnAnotherThread: {
                std::thread remover([&] { event.Remove(id); });
                letGoOn = remover.get_id();
                remover.join();
            }
        }
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(releasedOn, letGoOn);
        const int otherCallsSoFar = otherCalls;
        event();
        EXPECT_EQ(otherCalls, otherCallsSoFar);
        EXPECT_EQ(addedCalls, 1);
        event.Clear();
    }
}

// Only the main thread knows whether an owner lives.
TEST(ThreadsDeathTest, AnEventRaisedOnAnotherThreadStopsTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is left out of this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static SharedEvent<> event;
    EXPECT_DEATH(std::thread([] { event(); }).join(), "raised on the main thread");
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

    // The inner call removes it while this one runs, which still has what it captured.
    ListenerId nested{};
    int depth = 0;
    bool isReleased = false;
    nested = event.Add([&, capture = OnRelease([&] { isReleased = true; })] {
        if (++depth > 1) return event.Remove(nested);
        event();
        EXPECT_FALSE(isReleased);
        EXPECT_TRUE(capture->released);
    });
    event();
    event();
    EXPECT_EQ(depth, 2);
    EXPECT_TRUE(isReleased);
}

}  // namespace
}  // namespace Varnholt
