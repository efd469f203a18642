// The countdown of a time-limited level, on game time. It runs only while no pause reason is held.
#pragma once

#include <map>

#include "engine/serial/time_span.h"
#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core {

class GameplayTimer : public Tracked {
public:
    using TimeSpanCallback = Event<TimeSpan>;

    Event<> OnTimerStart;  // in the first running frame
    Event<> OnTimerFinished;
    Event<> OnPaused;
    Event<> OnResumed;
    TimeSpanCallback OnTimeSpanChanged;  // when the whole seconds change, and at each step of a gradual addition

    float MaxTime() const { return maxTime; }
    float CurrentTime() const { return currentTime; }  // seconds left
    TimeSpan CurrentTimeSpan() const { return TimeSpan::FromSeconds(currentTime); }
    bool IsGameStarted() const { return isGameStarted; }
    bool IsActive() const { return isActive; }

    float TimeSpentSeconds() const;
    TimeSpan TimeSpentTimeSpan() const { return TimeSpan::FromSeconds(TimeSpentSeconds()); }
    // Zero until the countdown has run out.
    TimeSpan GetTotalTimeSpent() const { return totalTimeSpent; }

    // These three also refill the timer.
    void SetMaxTime(float seconds);
    void Start();
    void Reset();

    // The owner calls this once a frame.
    void Update();

    // A reason is counted: two pauses need two resumes. Releasing the last one starts even a timer that was at rest.
    void Pause(const std::string& reason);
    void Resume(const std::string& reason);
    void UpdateActiveState(bool forceActive = false);

    // At once, without an event, and leaving MaxTime as it is.
    void AdjustTime(float time);
    // Adds to MaxTime too. It is gradual only while the timer is paused; on a running one it lands in one frame.
    void AdjustTime(float time, float duration, Ease::Type easingType);

private:
    void Add(float seconds);
    void CompleteAdjustment();

    float maxTime = 0;
    float currentTime = 0;
    bool isGameStarted = false;
    bool isActive = false;
    std::map<std::string, int> pauseReasons;
    TweenCasePtr adjustTweenCase;
    float timeYetToAdd = 0;
    TimeSpan totalTimeSpent;
};

}  // namespace Varnholt::Framework::Core
