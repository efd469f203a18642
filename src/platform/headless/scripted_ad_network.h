// An advertising network that a test plays: loads wait until they are answered, and every report is made from
// another thread, as a real network's are.
#pragma once

#include <deque>
#include <thread>

#include "platform/services/ad_network.h"

namespace platform {

// Returns when the listener has run.
template <class Listener, class... Args>
void ReportFromAnotherThread(const Listener& listener, const Args&... args) {
    // The join lets the lambda capture by reference, since nothing it refers to can go away before
    // the thread ends. A caller must not hold a lock that the listener takes, or both wait
    // forever. An exception that leaves the listener ends the process. An empty listener starts no
    // thread.
    if (listener) std::thread([&] { listener(args...); }).join();
}

// Keeps only what it was last told. It raises no event by itself: a test calls the members of
// `events`.
class ScriptedBanner final : public BannerAd {
public:
    void SetEvents(AdEvents value) override { events = std::move(value); }
    void Load() override { isLoadAsked = true; }
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    void Destroy() override { isDestroyed = true; }

    std::string unitId;
    BannerSize size{};
    BannerEdge edge{};
    AdEvents events;
    bool isLoadAsked = false;
    bool isShown = false;
    bool isDestroyed = false;
};

class ScriptedAd final : public FullScreenAd {
public:
    void SetEvents(AdEvents value) override { events = std::move(value); }
    // An ad can be shown once. `Show` itself doesn't check this, so callers ask first.
    bool CanShow() const override { return !wasShown && !isDestroyed; }
    void Show(std::function<void()> onReward) override {
        wasShown = true;
        // Stored before the opened event is reported, so a listener to that event already finds
        // it. Showing the ad earns nothing until a test calls `rewardEarned`.
        rewardEarned = std::move(onReward);
        ReportFromAnotherThread(events.opened);
    }
    void Destroy() override { isDestroyed = true; }

    AdEvents events;
    std::function<void()> rewardEarned;
    bool wasShown = false;
    bool isDestroyed = false;
};

class ScriptedAdNetwork final : public AdNetwork {
public:
    struct PendingLoad {
        AdFormat format;
        std::string unitId;
        LoadCallback done;
    };

    void SetPauseOnBackground(bool pauses) override { pausesOnBackground = pauses; }
    void SetRequestConfiguration(const AdRequestConfiguration& value) override { configuration = value; }
    void Initialize(std::function<void(bool)> done) override {
        // Counted before the report, so `done` already sees the new number. `Initialize` returns
        // only after `done` has run, with `startsWithStatus` as its argument.
        ++starts;
        ReportFromAnotherThread(done, startsWithStatus);
    }
    void WatchAppState(std::function<void(AppState)> changed) override { appStateChanged = std::move(changed); }

    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerSize size, BannerEdge edge) override {
        // A copy of the shared pointer: the network keeps its own, so a test can still inspect a
        // banner that the caller has destroyed or let go.
        const auto banner = banners.emplace_back(std::make_shared<ScriptedBanner>());
        banner->unitId = unitId;
        banner->size = size;
        banner->edge = edge;
        return banner;
    }
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override {
        loads.push_back({format, unitId, std::move(done)});
    }

    // These two answer the oldest load, and throw when there is none.
    std::shared_ptr<ScriptedAd> FillLoad() {
        // The load's callback has finished with the ad by the time this returns it, so events that
        // the callback attached are in place.
        const auto ad = std::make_shared<ScriptedAd>();
        AnswerLoad(ad, "");
        return ad;
    }
    void FailLoad(const std::string& error) { AnswerLoad(nullptr, error); }
    // Does nothing until `WatchAppState` has been given a listener. A later listener replaces the
    // earlier one.
    void ChangeAppState(AppState state) const { ReportFromAnotherThread(appStateChanged, state); }

    bool startsWithStatus = true;
    int starts = 0;
    bool pausesOnBackground = false;
    AdRequestConfiguration configuration;
    std::deque<PendingLoad> loads;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;

private:
    void AnswerLoad(const std::shared_ptr<FullScreenAd>& ad, const std::string& error) {
        // The callback is copied out and its entry removed before it runs, so it may ask for
        // another load. With A and B waiting, answering A whose callback loads C leaves B, then C.
        // With nothing waiting, `at` throws std::out_of_range before anything changes.
        const LoadCallback done = loads.at(0).done;
        loads.pop_front();
        ReportFromAnotherThread(done, ad, error);
    }

    std::function<void(AppState)> appStateChanged;
};

}  // namespace platform
