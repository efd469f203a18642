/*
 * Counts the lives, refills them over time and runs unlimited mode, all on one static state that
 * Init fills from the configuration and the save. AddLife, TakeLife and RefillLifes set the count
 * and then call UpdateNewLife, which starts or stops the Refill routine and ends in Publish.
 * Publish marks the save when a stored value has changed and has StatusChanged raised. Refill and
 * CountDownInfiniteMode measure against dates rather than summing up frames, so time with the game
 * closed counts too.
 */
#include "economy/lives/lives_system.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "core/events/game_controller_events.h"
#include "core/remote_config/remote_config_controller.h"
#include "core/save/save_controller.h"
#include "economy/lives/lives_data.h"
#include "economy/lives/lives_save.h"
#include "presentation/tween/tween.h"

namespace Varnholt::Framework {
namespace {

constexpr float kCheckInterval = 0.25f;  // seconds

// What the save holds of the status. The refill's countdown is not part of it: the date is.
struct Stored {
    int lives = 0;
    int maximum = 0;
    bool isInfinite = false;
    DateTime infiniteEnd;
    DateTime nextLife;  // only while a refill runs

    bool operator==(const Stored&) const = default;
};

struct State {
    LivesData data;
    std::optional<LivesRemoteConfigData> remoteConfigData;
    TimeSpan oneLifeSpan;
    int maxLivesCount = 0;
    LivesStatus status;
    Ref<LivesSave> save;
    RoutineHandle refillRoutine;
    RoutineHandle infiniteRoutine;
    std::optional<Stored> marked;  // as it was when the save was last marked
};
Static<State> state;

// The status holds local dates, but these count in UTC, so that a change of the clocks neither gives nor takes time.
TimeSpan Since(DateTime date) {
    // Positive once the date has passed and negative before it, so callers flip the sign to get
    // the time left.
    return DateTime::UtcNow() - date.ToUniversalTime();
}

DateTime FromNow(TimeSpan span) {
    return (DateTime::UtcNow() + span).ToLocalTime();
}

Stored StoredNow() {
    const LivesStatus& status = state->status;
    return {status.LivesCount(), state->maxLivesCount, status.InfiniteMode(), status.InfiniteModeDate(),
            status.NewLifeTimerEnabled() ? status.NewLifeDate() : DateTime()};
}

// Each write replaces the whole save file, and the countdowns publish four times a second.
void Publish() {
    // An empty mark differs from any value, so the first call marks the save.
    if (const Stored stored = StoredNow(); stored != state->marked) {
        state->marked = stored;
        SaveController::MarkAsSaveIsRequired();
    }
    LivesSystem::UpdateStatus();
}

// Adds in 64 bits and clamps before narrowing, so a huge amount stops at a bound instead of
// overflowing.
void ChangeLives(int64_t change, int most) {
    LivesSystem::SetLives(static_cast<int>(Clamp<int64_t>(LivesSystem::Lives() + change, 0, most)));
}

// Gives the life that was due and one for each whole period since, and dates the next.
void CollectDueLives() {
    LivesStatus& status = state->status;
    const int64_t overdue = Since(status.NewLifeDate()).Ticks();
    if (overdue >= 0) {
        // At least one tick, or a span of zero would divide by zero below.
        const int64_t period = std::max<int64_t>(state->oneLifeSpan.Ticks(), 1);
        // With a period of 30 minutes and a date 65 minutes past, 1 + 65 / 30 gives 3 lives, and
        // the next is due in 30 - 65 % 30 = 25 minutes.
        ChangeLives(1 + overdue / period, state->maxLivesCount);
        status.SetNewLifeDate(FromNow(TimeSpan(period - overdue % period)));
    }
    status.SetNewLifeTime(Since(status.NewLifeDate()));
}

Routine Refill() {
    while (!LivesSystem::IsFull()) {
        CollectDueLives();
        // The pass that fills the lives skips this Publish, so listeners hear of it once, with the
        // timer already off.
        if (LivesSystem::IsFull()) break;
        Publish();
        co_await RealSeconds(kCheckInterval);
    }
    // Cleared before Publish: if a listener takes a life there, UpdateNewLife must find no
    // routine, or it would not start a new one.
    state->refillRoutine = {};
    state->status.SetNewLifeTimerState(false);
    Publish();
}

void StartRefill(DateTime newLifeDate) {
    state->status.SetNewLifeDate(newLifeDate);
    state->status.SetNewLifeTimerState(true);
    state->refillRoutine = Tween::InvokeRoutine(Refill());
}

TimeSpan InfiniteTimeLeft() {
    return std::max(-Since(state->status.InfiniteModeDate()), TimeSpan::Zero());
}

Routine CountDownInfiniteMode() {
    while (InfiniteTimeLeft() > TimeSpan::Zero()) {
        state->status.SetInfiniteModeTime(InfiniteTimeLeft());
        Publish();
        co_await RealSeconds(kCheckInterval);  // the game HUD shows it under pause popups too
    }
    // The mode has to be off before UpdateNewLife, which only publishes while it is on. A count
    // above the maximum is kept.
    state->infiniteRoutine = {};
    state->status.SetInfiniteModeState(false);
    if (!LivesSystem::IsFull()) LivesSystem::SetLives(state->maxLivesCount);
    LivesSystem::UpdateNewLife();
}

// Unlimited time that ran out while the game was closed ends as it does in play: with full lives.
bool HasInfiniteModeEnded(const LivesSave& save) {
    return save.InfiniteLives && Since(DateTime::FromBinary(save.InfiniteLivesDateBinary)) >= TimeSpan::Zero();
}

void RestoreCounts(LivesSave& save) {
    // The configuration counts only until a maximum is stored; after that the saved one wins.
    if (save.MaxLivesCount == LivesSave::kNeverStored) {
        save.MaxLivesCount = state->remoteConfigData ? state->remoteConfigData->maxCount : state->data.maxLivesCount;
    }
    save.MaxLivesCount = std::max(save.MaxLivesCount, 1);  // with none, no level could ever be played again
    state->maxLivesCount = save.MaxLivesCount;
    if (save.LivesCount == LivesSave::kNeverStored) {
        save.LivesCount = save.MaxLivesCount;
        save.LifeLocked = false;
    }
    LivesSystem::SetLives(save.LivesCount);
    if (HasInfiniteModeEnded(save) && !LivesSystem::IsFull()) LivesSystem::SetLives(state->maxLivesCount);
    // Charged after the filling above, so with a maximum of 5 the player starts with 4. There is
    // no cap at the maximum here, so extra lives survive: 7 become 6.
    ChangeLives(std::exchange(save.LifeLocked, false) ? -1 : 0, std::numeric_limits<int>::max());
}

void RestoreTimers(const LivesSave& save) {
    const TimeSpan infiniteLeft = -Since(DateTime::FromBinary(save.InfiniteLivesDateBinary));
    if (save.InfiniteLives && infiniteLeft > TimeSpan::Zero()) {
        LivesSystem::EnableInfiniteMode(infiniteLeft.TotalSeconds());
    } else if (HasInfiniteModeEnded(save)) {
        // The lives were full when it ended, so only the lock, charged just now, can have started a wait.
        if (!LivesSystem::IsFull()) StartRefill(FromNow(state->oneLifeSpan));
    } else if (!LivesSystem::IsFull()) {
        // This date may lie in the past; the first pass of Refill then gives the lives that came
        // due meanwhile.
        StartRefill(DateTime::FromBinary(save.NewLifeDateBinary));
    }
}

}  // namespace

void LivesSystem::Init(const LivesData& livesData) {
    state->data = livesData;
    state->remoteConfigData = RemoteConfigController::TryGetConfig<LivesRemoteConfigData>("lives");
    const LivesRemoteConfigData* remote = RemoteConfigData();
    state->oneLifeSpan = TimeSpan::FromSeconds(remote ? remote->resetTime : livesData.oneLifeRestorationDuration);

    state->save = SaveController::GetSaveObject<LivesSave>("Lives");
    state->save->Init(state->status);
    // Counts come before timers, because RestoreTimers decides by IsFull, which needs both the
    // count and the maximum.
    RestoreCounts(*state->save);
    RestoreTimers(*state->save);
    UpdateStatus();
}

void LivesSystem::UnloadStatic() {
    StatusChanged.Clear();
    // Both routines read the state at each step, so they are stopped before it goes.
    state->refillRoutine.Stop();
    state->infiniteRoutine.Stop();
    state.Reset();
}

bool LivesSystem::IsInitialized() {
    return static_cast<bool>(state->save);
}

const LivesData& LivesSystem::Data() {
    return state->data;
}

const LivesRemoteConfigData* LivesSystem::RemoteConfigData() {
    return state->remoteConfigData ? &*state->remoteConfigData : nullptr;
}

const LivesStatus& LivesSystem::Status() {
    return state->status;
}

TimeSpan LivesSystem::OneLifeSpan() {
    return state->oneLifeSpan;
}

int LivesSystem::MaxLivesCount() {
    return state->maxLivesCount;
}

void LivesSystem::SetLives(int value) {
    state->status.SetLives(value);
}

void LivesSystem::AddLife(int amount, bool overrideMax) {
    ChangeLives(amount, overrideMax ? std::numeric_limits<int>::max() : MaxLivesCount());
    UpdateNewLife();
}

void LivesSystem::TakeLife(int amount) {
    if (InfiniteMode()) return;
    // Not capped at the maximum: 8 lives of 5 become 7, not 5. Widening before the minus sign
    // keeps the lowest int from overflowing.
    ChangeLives(-int64_t{amount}, std::numeric_limits<int>::max());
    UpdateNewLife();
}

void LivesSystem::RefillLifes() {
    SetLives(MaxLivesCount());
    UpdateNewLife();
}

void LivesSystem::OverrideMaxLivesCount(int livesCount, bool refillCurrentLives) {
    state->save->MaxLivesCount = livesCount;
    state->maxLivesCount = livesCount;
    if (refillCurrentLives) SetLives(livesCount);
    // The maximum is kept outside the status, so the update is requested by hand; otherwise a
    // change of the maximum alone might not reach the listeners.
    state->status.RequestUpdate();
    UpdateNewLife();
}

void LivesSystem::LockLife() {
    state->save->LifeLocked = true;
    // The lock is not among the values that Publish compares, so the save is marked here directly.
    SaveController::MarkAsSaveIsRequired();
}

bool LivesSystem::IsLocked() {
    return state->save && state->save->LifeLocked;
}

void LivesSystem::UnlockLife(bool decrease) {
    SaveController::MarkAsSaveIsRequired();
    if (!decrease) return;
    // Listeners run before the life is taken. The failure is announced in unlimited mode too,
    // where TakeLife does nothing.
    GameControllerEvents::OnLevelFailed.Dispatch();
    TakeLife(1);
}

void LivesSystem::EnableInfiniteMode(double seconds) {
    LivesStatus& status = state->status;
    // Reads what is left from the old date, so it must run before the new date is set: 10 minutes
    // left and 30 added give 40.
    status.SetInfiniteModeTime(TimeSpan::FromSeconds(seconds) + (InfiniteMode() ? InfiniteTimeLeft() : TimeSpan()));
    status.SetInfiniteModeDate(FromNow(status.InfiniteModeTime()));
    // The running countdown reads the date anew at each step, so an extension needs no second
    // routine.
    if (InfiniteMode()) return Publish();
    status.SetInfiniteModeState(true);
    status.SetNewLifeTimerState(false);
    state->infiniteRoutine = Tween::InvokeRoutine(CountDownInfiniteMode());
}

void LivesSystem::DisableInfiniteMode() {
    if (!InfiniteMode()) return;
    state->status.SetInfiniteModeState(false);
    // Ending the mode early leaves the count as it is; only running out fills the lives.
    std::exchange(state->infiniteRoutine, {}).Stop();
    UpdateNewLife();
}

void LivesSystem::UpdateNewLife() {
    if (!InfiniteMode()) {
        state->status.SetNewLifeTimerState(!IsFull());
        if (IsFull()) {
            std::exchange(state->refillRoutine, {}).Stop();
        } else if (!state->refillRoutine) {
            // A refill that already runs keeps its date, so losing a second life 10 minutes into
            // the wait does not start the wait again.
            StartRefill(FromNow(state->oneLifeSpan));
        }
    }
    Publish();
}

void LivesSystem::UpdateStatus() {
    if (!state->status.RequireUpdate()) return;
    // Cleared before the event is raised, so that a change made by a listener keeps its own
    // request.
    state->status.MarkAsUpdated();
    StatusChanged(state->status);
}

std::string LivesSystem::GetFormatedTime(TimeSpan span) {
    const int64_t hours = span.Duration().Ticks() / TimeSpan::kTicksPerHour;
    if (hours == 0) return span.ToString(TEXT_TIMESPAN_FORMAT);
    if (span.Days() == 0) return span.ToString(TEXT_LONG_TIMESPAN_FORMAT);
    // The hh of the format starts again each day, so the total hours are written separately: 50
    // hours and 5 minutes read 50:05:00, not 02:05:00.
    return fmt::format("{}:{}", hours, span.ToString(TEXT_TIMESPAN_FORMAT));
}

}  // namespace Varnholt::Framework
