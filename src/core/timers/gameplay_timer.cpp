/*
 * Counts currentTime down in Update and raises events on the way. Start and Reset set isActive
 * directly, while Pause and Resume derive it from the counted entries in pauseReasons. A gradual
 * AdjustTime keeps what it still owes in timeYetToAdd, and CompleteAdjustment pays that in at once
 * when the timer runs.
 */
#include "core/timers/gameplay_timer.h"

#include "engine/base/time.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {

float GameplayTimer::TimeSpentSeconds() const {
    // The plain AdjustTime can lift currentTime above maxTime: 65 left of 60 would give -5, which
    // is cut to 0.
    return std::max(maxTime - currentTime, 0.f);
}

void GameplayTimer::SetMaxTime(float seconds) {
    maxTime = seconds;
    currentTime = seconds;
}

void GameplayTimer::Start() {
    isActive = true;
    currentTime = maxTime;
}

void GameplayTimer::Reset() {
    isActive = false;
    currentTime = maxTime;
}

void GameplayTimer::Update() {
    if (!isActive) return;
    const int formerSeconds = CurrentTimeSpan().Seconds();
    currentTime -= Time::Delta();

    if (currentTime <= 0) {
        isActive = false;
        currentTime = 0;
        totalTimeSpent = TimeSpan::FromSeconds(maxTime);
        OnTimerFinished();
        return;
    }
    // Start and Reset leave isGameStarted set, so OnTimerStart fires only once per timer object.
    if (!std::exchange(isGameStarted, true)) OnTimerStart();
    // Going from 10.01 to 9.99 seconds raises the event; going on to 9.97 does not.
    if (CurrentTimeSpan().Seconds() != formerSeconds) OnTimeSpanChanged(CurrentTimeSpan());
}

void GameplayTimer::Pause(const std::string& reason) {
    ++pauseReasons[reason];
    UpdateActiveState();
}

void GameplayTimer::Resume(const std::string& reason) {
    const auto held = pauseReasons.find(reason);
    if (held == pauseReasons.end()) return;
    if (--held->second == 0) pauseReasons.erase(held);
    UpdateActiveState();
}

void GameplayTimer::UpdateActiveState(bool forceActive) {
    const bool shouldRun = forceActive || pauseReasons.empty();
    // Without a change of state there is no event: a second pause reason does not raise OnPaused
    // again.
    if (shouldRun == isActive) return;
    isActive = shouldRun;
    if (isActive) {
        CompleteAdjustment();
        OnResumed();
    } else {
        OnPaused();
    }
}

void GameplayTimer::AdjustTime(float time) {
    currentTime += time;
}

void GameplayTimer::AdjustTime(float time, float duration, Ease::Type easingType) {
    CompleteAdjustment();
    timeYetToAdd = time;
    const auto step = [this, time](float t) {
        // With a time of 10 and t at 0.3, 7 should still be owed; if 8 is owed now, 1 is added.
        // Working from the remainder keeps the total equal to time, however uneven the steps are.
        Add(timeYetToAdd - (1 - Clamp01(t)) * time);
        if (isActive) CompleteAdjustment();
    };
    adjustTweenCase = Tween::DoFloat(0, 1, duration, step)->SetEasing(easingType)->SetOwner(this);
}

void GameplayTimer::Add(float seconds) {
    timeYetToAdd -= seconds;
    maxTime += seconds;
    currentTime += seconds;
    OnTimeSpanChanged(CurrentTimeSpan());
}

// A completed tween would deliver the rest only on its next pass, and the timer could run out before that.
void GameplayTimer::CompleteAdjustment() {
    TweenExtensions::KillActive(std::exchange(adjustTweenCase, nullptr));
    if (timeYetToAdd != 0) Add(timeYetToAdd);
}

}  // namespace Varnholt::Framework::Core
