// Timers that are polled, on scaled time.
#pragma once

#include "engine/base/math.h"

// Counts each interval from the poll that ended the last, so it drifts.
class IntervalTime {
public:
    explicit IntervalTime(float interval) : IntervalTime(interval, interval) {}
    IntervalTime(float start_interval, float interval);

    bool IsNextTime();
    void ForceNextTime() { nextTime = 0; }

private:
    float interval;
    float nextTime;
};

// Keeps its phase: a caller that fell behind gets every tick it missed.
class HighIntervalTime {
public:
    explicit HighIntervalTime(float interval) : interval(interval) {}

    bool IsNextTime();

private:
    float interval;
    float nextTime = 0;
};

// Each interval lies between x and y.
class IntervalRandomTime {
public:
    IntervalRandomTime(float x, float y) : time(x, y) {}

    float x() const { return time.x; }
    float y() const { return time.y; }

    void RandomNextTime();
    bool IsNextTime() const;
    // Also starts the next interval.
    bool IsAutoNextTime();

private:
    engine::Vec2 time;
    float nextTime = 0;
};
