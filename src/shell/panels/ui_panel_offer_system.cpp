/*
 * Keeps one record of offer openings in memory and writes it to the preferences as JSON after a
 * reset or an opening. Load has to come before the checks, which read only the copy in memory.
 * CanOpenToday does not look at the date itself, so a new day counts only once CheckDailyReset has
 * run.
 */
#include "shell/panels/ui_panel_offer_system.h"

#include "engine/app/preferences.h"
#include "engine/base/statics.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework {
namespace {

Static<PanelOfferSave> record;

PanelOfferSave ReadRecord() {
    try {
        return FromJson<PanelOfferSave>(Preferences::GetString(UIPanelOfferSystem::KEY, "{}"));
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

PanelOfferSave& UIPanelOfferSystem::Save() {
    return *record;
}

void UIPanelOfferSystem::Load() {
    *record = ReadRecord();
    CheckDailyReset();
}

void UIPanelOfferSystem::CheckDailyReset() {
    const std::optional<DateTime> lastReset = DateTime::ParseUtc(record->lastResetUtc);
    // Compares calendar dates, not hours passed: after a reset at 23:50 a call at 00:05 resets
    // again. Without a readable stamp it resets too.
    if (!lastReset || lastReset->Date() < Now().Date()) ResetDay();
}

void UIPanelOfferSystem::ResetDay() {
    record->lastResetUtc = Now().ToString("o");
    record->todayOpenCount = 0;
    SaveData();
}

void UIPanelOfferSystem::SaveData() {
    Preferences::SetString(KEY, ToJson(*record));
    Preferences::Save();
}

bool UIPanelOfferSystem::CanOpenToday(int max) {
    return record->todayOpenCount < max;
}

bool UIPanelOfferSystem::CanOpenByTime(int minMinutes) {
    const std::optional<DateTime> lastOpen = DateTime::ParseUtc(record->lastOpenTimeUtc);
    // With minMinutes at 30, an opening 29 minutes ago still blocks and one exactly 30 minutes ago
    // does not.
    return !lastOpen || (Now() - *lastOpen).TotalMinutes() >= minMinutes;
}

void UIPanelOfferSystem::MarkOpened() {
    // Stops at the largest int, since overflowing a signed int is undefined.
    if (record->todayOpenCount < std::numeric_limits<int>::max()) ++record->todayOpenCount;
    record->lastOpenTimeUtc = Now().ToString("o");
    SaveData();
}

}  // namespace Varnholt::Framework
