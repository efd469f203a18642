/*
 * Keeps named timers in a map on a component that survives scene loads, and updates them every
 * frame. Only CreateTimer makes that component; until then the other functions find nothing and do
 * nothing, or answer false. OnUpdate walks a copy of the ids and looks each one up again, since a
 * callback can create, cancel or replace timers during the pass.
 */
#include "core/timers/timer_manager.h"

#include <map>

#include "core/utils/unique_id_utils.h"
#include "engine/scene/component.h"

namespace Varnholt::Framework::Core {
namespace {

class TimerRunner final : public Component {
public:
    // Shared, so that a timer survives a callback that cancels or replaces it.
    std::map<std::string, std::shared_ptr<Timer>, std::less<>> timers;

    std::shared_ptr<Timer> Find(std::string_view id) const {
        const auto found = timers.find(id);
        return found == timers.end() ? nullptr : found->second;
    }

private:
    void OnUpdate() override {
        if (timers.empty()) return;

        // Assigning into the kept strings reuses their memory.
        cachedKeys.resize(timers.size());
        auto key = cachedKeys.begin();
        for (const auto& [id, timer] : timers) *key++ = id;

        // One reading serves the whole pass, so unpaused timers with the same end finish in the
        // same frame.
        const DateTime now = DateTime::UtcNow();
        for (const std::string& id : cachedKeys) {
            const auto timer = Find(id);
            // If a callback put a new timer under this id, the second Find returns that one and it
            // stays. Without the comparison the fresh timer would be erased in place of the ended
            // one.
            if (timer && timer->Update(now) && Find(id) == timer) timers.erase(id);
        }
    }

    std::vector<std::string> cachedKeys;
};
Ref<TimerRunner> runner;

TimerRunner& EnsureRunner() {
    if (!runner) {
        SceneObject& host = SceneObject::Create("[TimerManager]");
        host.KeepAcrossLoads();
        runner = host.AddComponent<TimerRunner>();
    }
    return *runner;
}

std::shared_ptr<Timer> Find(std::string_view id) {
    return runner ? runner->Find(id) : nullptr;
}

}  // namespace

std::string TimerManager::CreateTimer(TimeSpan duration, Action onComplete, Timer::TickCallback onTick, std::string id,
                                      std::string group, TimerMode mode) {
    if (id.empty()) id = UniqueIDUtils::GetUniqueID();
    EnsureRunner().timers[id] =
        std::make_shared<Timer>(id, std::move(group), duration, mode, std::move(onComplete), std::move(onTick));
    return id;
}

void TimerManager::Cancel(std::string_view id) {
    // The local pointer keeps the timer, and with it the id string passed here, alive through the
    // erase.
    if (const auto timer = Find(id)) runner->timers.erase(timer->Id());
}

void TimerManager::Pause(std::string_view id) {
    if (const auto timer = Find(id)) timer->Pause();
}

void TimerManager::Resume(std::string_view id) {
    // A timer whose end passed during the pause completes at its next update.
    if (const auto timer = Find(id)) timer->Resume();
}

bool TimerManager::IsRunning(std::string_view id) {
    // A paused timer counts as running too, since it stays in the map.
    return Find(id) != nullptr;
}

}  // namespace Varnholt::Framework::Core
