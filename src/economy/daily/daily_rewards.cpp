/*
 * Runs the ladder of daily rewards on top of RewardClock. CheckRewards works out the step that can
 * be claimed from the stored record and the clock; ClaimPrize announces that step, stores it and
 * checks again. The record is what lasts between runs, and lastReward, lastRewardTime and
 * availableReward follow from it, so CheckRewards has to run after the record or `now` changes.
 */
#include "economy/daily/daily_rewards.h"

#include "core/save/save_controller.h"
#include "economy/daily/mini_game_setting.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework {
namespace {

constexpr TimeSpan kInterval{TimeSpan::kTicksPerDay};

void WriteSaveFile() {
    SaveController::Save(/*forceSave=*/true, /*useThreads=*/false);
}

}  // namespace

void ReadJson(const JsonReader& in, DailyRewards& ladder) {
    in.ReadFields(ladder);
    if (ladder.rewards.empty()) in.Member("rewards").Fail("no day of rewards: the ladder needs one at least");
    const JsonReader sets = in.Member("RewardSets");
    if (ladder.RewardSets.empty())
        sets.Fail(fmt::format("no reward set for the {} days of rewards", ladder.rewards.size()));
    const std::size_t steps = ladder.RewardSets.front().steps.size();
    // Extra steps are accepted; only a shortage is refused. With 7 days and 5 steps, days 6 and 7
    // would have no step to show.
    if (steps < ladder.rewards.size()) {
        sets.Item(0).Member("steps").Fail(fmt::format("{} step{} for the {} days of rewards: each day needs one", steps,
                                                      steps == 1 ? "" : "s", ladder.rewards.size()));
    }
}

void DailyRewards::CheckRewards() {
    lastReward = Record().lastReward;
    const std::optional<DateTime> claimTime = DateTime::Parse(Record().lastRewardTimeStr);
    if (!claimTime) {
        availableReward = 1;
        return;
    }

    lastRewardTime = *claimTime;
    // Exactly zero already counts as claimable, so the step opens 24 hours after the claim and not
    // a tick later.
    if (GetTimeDifference() > TimeSpan::Zero()) {
        availableReward = 0;
        return;
    }
    // Only the member wraps, not the record: after step 7 of 7 it becomes 0 and step 1 is offered,
    // while the record still says 7 until that claim is stored.
    if (lastReward >= std::ssize(rewards)) lastReward = 0;
    availableReward = lastReward + 1;
}

void DailyRewards::ClaimPrize() {
    if (const int day = availableReward; day >= 1) {
        // Looked up before the event is raised: a step without a reward throws here, while nothing
        // has been granted or stored.
        const std::string prize = GetReward(day).ToString();
        onClaimPrize(day);
        Log::Info("ID {} Reward [{}] Claimed!", instanceId, prize);
        // Comes after the listeners, so that the save written inside already holds what they
        // granted.
        StoreClaim(day);
    } else {
        Log::Error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

void DailyRewards::Reset() {
    Record() = {.instanceId = instanceId};
    DailyRewardsPersistence::SaveInstance(Record());
    lastRewardTime = DateTime::MinValue();
    availableReward = 1;
    lastReward = 0;
    debugTime = TimeSpan::Zero();
}

void DailyRewards::LoadDebugTime() {
    debugTime = TimeSpan::FromHours(Record().debugHours);
}

// In UTC, so that the day on which the clocks change has 24 hours too.
TimeSpan DailyRewards::GetTimeDifference() const {
    // A claim at 10:00 seen at 09:00 the next day gives one hour; at 11:00 it gives minus one
    // hour.
    return lastRewardTime.ToUniversalTime() + kInterval - (now + debugTime).ToUniversalTime();
}

const std::vector<RewardItem>& DailyRewards::GetRewardList(int index) {
    // The index counts from 0, while GetReward counts days from 1. The set is copied on first use,
    // so later changes to RewardSets don't show here until SetCurrentRewardSet is called.
    if (CurrentRewardSet.empty()) SetCurrentRewardSet();
    return CurrentRewardSet.at(index).items;
}

DailyRewardsSaveData& DailyRewards::SaveData() {
    if (!_saveData) _saveData.emplace(DailyRewardsPersistence::Load());
    return *_saveData;
}

void DailyRewards::OnClockReady() {
    // The order matters: CheckRewards measures with debugTime, and listeners of onInitialize
    // should find availableReward already worked out.
    LoadDebugTime();
    CheckRewards();
    onInitialize(false, "");
}

void DailyRewards::OnPauseChanged(bool isPaused) {
    RewardClock::OnPauseChanged(isPaused);
    if (isInitialized) CheckRewards();
}

// The prizes are in the save file, which carries the claim's record too (its own file's text, or the record itself):
// they reach the disk in one write. Preferences are written apart, so there the prizes go first.
void DailyRewards::StoreClaim(int day) {
    // The claim time includes debugTime because GetTimeDifference adds it to `now` as well;
    // without it a shifted clock would open the next step early.
    Record() = {instanceId, (now + debugTime).ToString("o"), day, static_cast<int>(debugTime.TotalHours())};
    const bool isInPreferences = MiniGameSetting::Instance().SaveType == MiniGameSaveType::PreferenceStore;
    if (isInPreferences) WriteSaveFile();
    DailyRewardsPersistence::SaveInstance(Record());
    if (!isInPreferences) WriteSaveFile();
}

}  // namespace Varnholt::Framework
