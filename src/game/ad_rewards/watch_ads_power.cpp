// Counting uses and waiting out the cooldown.
#include "game/ad_rewards/watch_ads_power.h"

#include "core/timers/timer_manager.h"
#include "core/timers/utc_time_service.h"
#include "core/utils/time_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Varnholt {
namespace {

// Spends a record's uses one by one and refills them when a timer runs out or the date has
// changed. OnStart loads the records, checks the date, and then arms the timer and sets the labels
// and the button. The use that reaches the limit stamps the start and end of the wait and arms the
// timer as well. The counts live in WatchAdsManager, and each step reads them afresh through Data.
constexpr double kCooldownHours = 24;

std::string Stored(DateTime time) {
    return time.ToString("o");
}

// A missing time becomes the earliest one, so a record without a last reset counts as overdue.
DateTime Restored(const std::string& text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

}  // namespace

void WatchAdsPower::OnStart() {
    if (!RewardBtn) RewardBtn = GetComponent<Button>();
    // Has to come before the first use of Data, which on an unloaded list would register a new
    // record and save it over the stored counts.
    WatchAdsManager::Load();
    ClaimRewardEvent.Add(this, &WatchAdsPower::OnAdsComplete);

    CheckDailyReset();
    StartTimer();
    UpdateUI();
    UpdateButtonState();
    Object().SetActive(false);
}

void WatchAdsPower::OnDestroy() {
    // The timer's callbacks hold this, so the timer must not outlive the component.
    TimerManager::Cancel(powerUpName);
}

DateTime WatchAdsPower::Now() const {
    if (!UseUtc) return DateTime::Now();
    const Ref<UtcTimeService> networkClock = UseOnline ? UtcTimeService::Instance() : nullptr;
    return networkClock ? networkClock->GetCurrentDate() : DateTime::UtcNow();
}

DateTime WatchAdsPower::CooldownEndUtc() const {
    return Restored(Data().cooldownEndUtc);
}

PowerUpData WatchAdsPower::Data() const {
    if (const PowerUpData* record = WatchAdsManager::GetPowerUp(powerUpName)) return *record;
    PowerUpData data;
    data.powerUpName = powerUpName;
    data.maxUses = maxUses;
    data.lastResetUtc = Stored(Now());
    WatchAdsManager::RegisterPowerUp(data);
    return data;
}

int WatchAdsPower::UsesLeft() const {
    const PowerUpData data = Data();
    // With a limit of 2, one use leaves 1, and two or more leave 0.
    return data.currentUses < data.maxUses ? data.maxUses - std::max(data.currentUses, 0) : 0;
}

void WatchAdsPower::CheckDailyReset() {
    // Compares dates, not hours: if the last use was spent at 23:00, a check at 01:00 refills the
    // record, long before the 24 hours are over.
    if (Restored(Data().lastResetUtc).Date() < Now().Date()) ResetData();
}

void WatchAdsPower::StartTimer() {
    if (ShowsCooldown()) cooldownText->Object().SetActive(true);
    if (UsesLeft() > 0) return;
    const auto showTimeLeft = [this](TimeSpan left) {
        if (ShowsCooldown()) cooldownText->SetText(TimeUtils::FormatSpan(left));
    };
    TimerManager::CreateTimer(
        GetTimeUntilNextReset(), [this] { OnTimerCompleted(); }, showTimeLeft, powerUpName);
}

void WatchAdsPower::UpdateUI() {
    if (showUsedCount && usedCount) usedCount->SetText(std::to_string(UsesLeft()));
    if (ShowsCooldown()) cooldownText->SetText("");
}

void WatchAdsPower::UpdateButtonState() {
    const bool isAvailable = UsesLeft() > 0;
    RewardBtn->SetInteractable(isAvailable);
    RewardBtn->Object().SetActive(isAvailable || IsShowSceneObjectWhenMaxReach);
}

void WatchAdsPower::ResetData() {
    PowerUpData data = Data();
    data.cooldownEndUtc.clear();
    data.currentUses = 0;
    data.lastResetUtc = Stored(Now());
    WatchAdsManager::SetPowerUp(data);
    UpdateUI();
    UpdateButtonState();
}

void WatchAdsPower::OnAdsComplete() {
    // An event that comes during the wait must not stamp a new end and so prolong it.
    if (UsesLeft() == 0) return;
    PowerUpData data = Data();
    const bool isLastUse = ++data.currentUses >= data.maxUses;
    if (isLastUse) {
        const DateTime now = Now();
        data.lastResetUtc = Stored(now);
        data.cooldownEndUtc = Stored(now.AddHours(kCooldownHours));
    }
    WatchAdsManager::SetPowerUp(data);
    // Only after SetPowerUp, because StartTimer reads the count and the end of the wait from the
    // stored record.
    if (isLastUse) StartTimer();
    UpdateUI();
    UpdateButtonState();
}

}  // namespace Varnholt
