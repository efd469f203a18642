/*
 * Keeps a countdown that outlasts the session by storing when it started, not what is left.
 * Loading derives the timer from that start, ticking lowers it by the frame time, and
 * CheckCanClaim either stores the start or opens the claim. While canClaim is set, ticking stops.
 */
#include "economy/daily/timed_rewards.h"

#include <fmt/core.h>

namespace Varnholt::Framework {

void TimedRewards::LoadTimerData() {
    timer = Length();
    if (const std::optional<DateTime> start = DateTime::Parse(Record().timedRewardsTimeStr)) {
        lastRewardTime = *start;
        // With a length of 60 minutes, a start at 12:00 and now at 12:20, 20 minutes come off and
        // 40 remain. Without a readable start, the full length stays.
        timer += lastRewardTime - now;
    }
}

void TimedRewards::CheckCanClaim() {
    // Turns the remainder back into a start: 12:20 + (40 - 60 minutes) is 12:00 again.
    if (timer > TimeSpan::Zero()) return StoreStart((now + (timer - Length())).ToString("o"));
    canClaim = true;
    onCanClaim();
}

void TimedRewards::TickTime() {
    RewardClock::TickTime();
    if (!isInitialized || canClaim) return;
    timer -= FrameTime();
    CheckCanClaim();
}

void TimedRewards::ClaimReward(int rewardIdx) {
    timer = Length();
    StoreStart(now.ToString("o"));
    canClaim = false;
    onClaimPrize(rewardIdx);
}

void TimedRewards::Reset() {
    StoreStart("");
    canClaim = true;
    timer = TimeSpan::Zero();
    onCanClaim();
}

std::string TimedRewards::GetFormattedTime() const {
    const std::string time = GetFormattedTime(timer);
    return timer.Days() >= 1 ? fmt::format("{:02} days {}", timer.Days(), time) : time;
}

TimedRewardsSaveData& TimedRewards::SaveData() {
    if (!_saveData) _saveData.emplace(TimedRewardsPersistence::Load());
    return *_saveData;
}

void TimedRewards::OnClockReady() {
    LoadTimerData();
    onInitialize(false, "");
    CheckCanClaim();
}

void TimedRewards::OnPauseChanged(bool isPaused) {
    RewardClock::OnPauseChanged(isPaused);
    if (!isInitialized) return;  // without a time, the year 1 would be stored as the start
    LoadTimerData();
    CheckCanClaim();
}

// Every tick comes here with the same start, which is not worth a write.
void TimedRewards::StoreStart(const std::string& start) {
    if (Record().timedRewardsTimeStr == start) return;
    Record().timedRewardsTimeStr = start;
    TimedRewardsPersistence::SaveInstance(Record());
}

}  // namespace Varnholt::Framework
