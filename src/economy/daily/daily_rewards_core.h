// What daily and timed rewards share: an instance id, and a "now" of their own from the device or the cloud clock.
#pragma once

#include <algorithm>

#include "economy/daily/cloud_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Varnholt::Framework {

// The part that doesn't depend on the kind of reward.
class RewardClock : public Component {
public:
    int instanceId = 0;
    bool isSingleton = true;  // survives scene loads, and is the only one with its id
    std::vector<CloudClock> cloudClockList;
    bool useCloudClock = true;
    std::string errorMessage;
    bool isErrorConnect = false;                   // the cloud clock failed
    DateTime now;                                  // local time
    int maxRetries = 3;                            // requests to each time service
    Event<bool, const std::string&> onInitialize;  // as start-up ends: whether it failed, and why
    bool isInitialized = false;

    // "hh:mm:ss", without the days.
    static std::string GetFormattedTime(TimeSpan span);

    Routine InitializeDate();
    void RefreshTime();
    // Whoever shows the reward calls this once a frame.
    virtual void TickTime();

protected:
    static TimeSpan FrameTime();

    // Once `now` is valid. It raises onInitialize.
    virtual void OnClockReady() = 0;
    void OnPauseChanged(bool isPaused) override;

private:
    void OnStart() override { StartRoutine(StartUp()); }
    Routine StartUp();
};
BOOST_DESCRIBE_STRUCT(RewardClock, (), (instanceId, isSingleton, cloudClockList, useCloudClock, maxRetries))

template <class T>
class DailyRewardsCore : public RewardClock {
public:
    // Empty when none is loaded.
    static Ref<T> GetInstance(int id = 0) {
        for (const Ref<T>& instance : Scenes::FindAll<T>()) {
            if (instance->instanceId == id) return instance;
        }
        return {};
    }

    int GetInstanceCount() const {
        const auto hasSameId = [this](const Ref<T>& other) { return other->instanceId == instanceId; };
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<T>(), hasSameId));
    }

protected:
    void OnCreate() override {
        if (!isSingleton) return;
        Object().KeepAcrossLoads();
        if (GetInstanceCount() <= 1) return;
        // Switched off first, so that a twin that wakes in the same frame no longer counts this one.
        Object().SetActive(false);
        Object().Destroy();
    }
};

}  // namespace Varnholt::Framework
