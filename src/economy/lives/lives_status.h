// The state of the player's lives, as views see it. Dates are local. Every setter asks for an update.
#pragma once

#include "engine/base/ref.h"
#include "engine/serial/date_time.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class LivesStatus final : public Tracked {
public:
    int LivesCount() const { return livesCount; }
    void SetLives(int value) { Change(livesCount, value); }

    bool InfiniteMode() const { return infiniteMode; }
    void SetInfiniteModeState(bool value) { Change(infiniteMode, value); }
    DateTime InfiniteModeDate() const { return infiniteModeDate; }  // when it ends
    void SetInfiniteModeDate(DateTime value) { Change(infiniteModeDate, value); }
    TimeSpan InfiniteModeTime() const { return infiniteModeTime; }  // what is left of it
    void SetInfiniteModeTime(TimeSpan value) { Change(infiniteModeTime, value); }

    bool NewLifeTimerEnabled() const { return newLifeTimerEnabled; }
    void SetNewLifeTimerState(bool value) { Change(newLifeTimerEnabled, value); }
    DateTime NewLifeDate() const { return newLifeDate; }
    void SetNewLifeDate(DateTime value) { Change(newLifeDate, value); }
    TimeSpan NewLifeTime() const { return newLifeTime; }  // now less that date, so negative while waiting
    void SetNewLifeTime(TimeSpan value) { Change(newLifeTime, value); }

    bool RequireUpdate() const { return requireUpdate; }
    void RequestUpdate() { requireUpdate = true; }
    void MarkAsUpdated() { requireUpdate = false; }

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        RequestUpdate();
    }

    int livesCount = 0;
    bool infiniteMode = false;
    DateTime infiniteModeDate;
    TimeSpan infiniteModeTime;
    bool newLifeTimerEnabled = false;
    DateTime newLifeDate;
    TimeSpan newLifeTime;
    bool requireUpdate = false;
};

}  // namespace Varnholt::Framework
