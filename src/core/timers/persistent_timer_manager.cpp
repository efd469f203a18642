/*
 * Runs countdowns on child objects of one host that outlives scenes, and keeps a persistent
 * timer's end as a UTC date in the preferences. StartPersistentTimer takes the stored end or
 * stores a new one, then either passes it to CreateTimer or completes on the spot. The TimerHandle
 * does the ticking, and its completion comes back here to free the key. GetRemainingTime reads
 * only the stored end, so it needs no running handle.
 */
#include "core/timers/persistent_timer_manager.h"

#include "engine/app/preferences.h"

namespace Varnholt::Framework::Core {
namespace {

Ref<PersistentTimerManager> instance;

std::string StorageKey(std::string_view key) {
    return std::string(PersistentTimerManager::PREFIX).append(key);
}

// A text that is no date counts as none.
std::optional<DateTime> StoredEnd(const std::string& storageKey) {
    const std::optional<DateTime> end = DateTime::Parse(Preferences::GetString(storageKey));
    return end ? std::optional(end->ToUniversalTime()) : std::nullopt;
}

}  // namespace

Ref<PersistentTimerManager> PersistentTimerManager::Instance() {
    if (!instance) {
        SceneObject& host = SceneObject::Create("PersistentTimerManager");
        host.KeepAcrossLoads();
        instance = host.AddComponent<PersistentTimerManager>();
    }
    return instance;
}

void PersistentTimerManager::StartPersistentTimer(std::string_view key, TimeSpan duration, TimerTexts texts,
                                                  Action onStart, Action onComplete) {
    const std::string storageKey = StorageKey(key);
    // The texts and callbacks of a repeated call are dropped with it.
    if (activeTimers.contains(storageKey)) return;

    std::optional<DateTime> end = StoredEnd(storageKey);
    if (!end) {
        end = DateTime::UtcNow() + duration;
        Preferences::SetString(storageKey, end->ToString("o"));
        // Saved at once, so that an abrupt exit does not lose the end time and make the countdown
        // start over.
        Preferences::Save();
    }
    if (*end > DateTime::UtcNow()) {
        CreateTimer(storageKey, *end, true, std::move(texts), std::move(onStart), std::move(onComplete));
        return;
    }
    // The key goes first, so that the callback can start the timer anew.
    Preferences::DeleteKey(storageKey);
    // On this path onStart is not called and the texts are not written.
    if (onComplete) onComplete();
}

void PersistentTimerManager::StartRuntimeTimer(TimeSpan duration, TimerTexts texts, Action onStart, Action onComplete) {
    CreateTimer({}, DateTime::UtcNow() + duration, false, std::move(texts), std::move(onStart), std::move(onComplete));
}

void PersistentTimerManager::CreateTimer(const std::string& key, DateTime endUtc, bool persistent, TimerTexts texts,
                                         Action onStart, Action onComplete) {
    const auto handle = Object().AddChild("Timer_" + (key.empty() ? "Runtime" : key)).AddComponent<TimerHandle>();
    // Registered before Initialize, which ticks at once: an end already reached runs the
    // completion inside that call, and it has to find the entry to erase.
    if (!key.empty()) activeTimers[key] = handle;
    handle->Initialize(endUtc, key, persistent, std::move(texts), std::move(onStart), [this, key, onComplete] {
        // Erased before onComplete, so that the callback can start the same key again. A runtime
        // timer's empty key matches no entry.
        activeTimers.erase(key);
        if (onComplete) onComplete();
    });
}

TimeSpan PersistentTimerManager::GetRemainingTime(std::string_view key) const {
    const std::optional<DateTime> end = StoredEnd(StorageKey(key));
    return end ? std::max(*end - DateTime::UtcNow(), TimeSpan::Zero()) : TimeSpan::Zero();
}

}  // namespace Varnholt::Framework::Core
