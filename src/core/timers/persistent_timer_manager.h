// Countdowns that survive a restart: their end time is kept in the preference store.
#pragma once

#include <map>

#include "core/timers/timer_handle.h"

namespace Varnholt::Framework::Core {

class PersistentTimerManager final : public Component {
public:
    static constexpr std::string_view PREFIX = "PERSISTENT_TIMER_";

    // Made on first use, and kept across scene loads.
    static Ref<PersistentTimerManager> Instance();

    // Ignored while the key's timer runs. A stored end time wins over the duration; one that has passed completes
    // at once.
    void StartPersistentTimer(std::string_view key, TimeSpan duration, TimerTexts texts = {}, Action onStart = {},
                              Action onComplete = {});
    // A countdown that is not stored.
    void StartRuntimeTimer(TimeSpan duration, TimerTexts texts, Action onStart = {}, Action onComplete = {});
    // The key is the whole storage key, or empty for a timer that nobody looks up.
    void CreateTimer(const std::string& key, DateTime endUtc, bool persistent, TimerTexts texts, Action onStart,
                     Action onComplete);

    bool IsTimerRunning(std::string_view key) const { return GetRemainingTime(key) > TimeSpan::Zero(); }
    bool IsTimerExpired(std::string_view key) const { return !IsTimerRunning(key); }
    TimeSpan GetRemainingTime(std::string_view key) const;

private:
    std::map<std::string, Ref<TimerHandle>> activeTimers;
};

}  // namespace Varnholt::Framework::Core
