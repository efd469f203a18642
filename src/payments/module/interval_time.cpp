#include "payments/module/interval_time.h"

#include "engine/base/random.h"
#include "engine/base/time.h"

namespace {

float Now() {
    return static_cast<float>(engine::Time::Now());
}

}  // namespace

IntervalTime::IntervalTime(float start_interval, float interval)
    : interval(interval), nextTime(Now() + start_interval) {}

bool IntervalTime::IsNextTime() {
    if (Now() <= nextTime) return false;
    nextTime = Now() + interval;
    return true;
}

bool HighIntervalTime::IsNextTime() {
    if (Now() < nextTime) return false;
    nextTime += interval;
    return true;
}

void IntervalRandomTime::RandomNextTime() {
    nextTime = Now() + engine::Random::Range(x(), y());
}

bool IntervalRandomTime::IsNextTime() const {
    return nextTime < Now();
}

bool IntervalRandomTime::IsAutoNextTime() {
    if (!IsNextTime()) return false;
    RandomNextTime();
    return true;
}
