/*
 * Starts a reward clock and keeps its `now` moving. StartUp awaits InitializeDate, then either
 * reports the failure through onInitialize or calls OnClockReady. TickTime does nothing until that
 * start has succeeded.
 */
#include "economy/daily/daily_rewards_core.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/time.h"

namespace Varnholt::Framework {

std::string RewardClock::GetFormattedTime(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

Routine RewardClock::InitializeDate() {
    if (useCloudClock) {
        using State = CloudClockBuilder::State;
        // Held by reference, so the loop below sees the state change made by another clock's
        // routine.
        const CloudClockBuilder::Status& cloud = CloudClockBuilder::Current();
        while (cloud.currentState == State::Initializing) co_await NextFrame();
        // Also reached after waiting, when the routine that was waited for has been stopped: this
        // clock then asks the services itself.
        if (cloud.currentState == State::NotInitialized) {
            co_await CloudClockBuilder::InitializeCloudClock(cloudClockList, maxRetries);
        }
        if (cloud.currentState == State::FailedToInitialize) {
            isErrorConnect = true;
            errorMessage = cloud.errorMessage;
            co_return;
        }
    }
    RefreshTime();
    isInitialized = true;
}

void RewardClock::RefreshTime() {
    now = useCloudClock ? CloudClockBuilder::Current().cloudClockDate : DateTime::Now();
}

void RewardClock::TickTime() {
    if (!isInitialized) return;
    now += FrameTime();
    // Written back so that a later RefreshTime, here or in another clock, continues from the
    // ticked time and not from the original answer.
    if (useCloudClock) CloudClockBuilder::Current().cloudClockDate = now;
}

// In ticks: rounded to milliseconds, sixty frames a second would run two percent fast.
TimeSpan RewardClock::FrameTime() {
    return TimeSpan(std::llround(static_cast<double>(Time::UnscaledDelta()) * TimeSpan::kTicksPerSecond));
}

void RewardClock::OnPauseChanged(bool isPaused) {
    if (!isPaused) RefreshTime();
}

Routine RewardClock::StartUp() {
    co_await InitializeDate();
    if (isErrorConnect) {
        onInitialize(true, errorMessage);
    } else {
        OnClockReady();
    }
}

}  // namespace Varnholt::Framework
