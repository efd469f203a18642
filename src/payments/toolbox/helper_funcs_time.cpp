/*
 * Formats spans of seconds as text and answers questions about whole days. Clock text is put
 * together from an hour part made here and the minutes and seconds of SecondsToTimeString; the
 * span formatters differ in what they do from one day upward.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/serial/date_time.h"
#include "payments/toolbox/helper_funcs.h"

using engine::DateTime;

namespace HelperFuncs {
namespace {

constexpr int kMinute = 60;

std::string ClockText(int seconds) {
    return fmt::format("{:02}:{}", seconds / hour_sec, SecondsToTimeString(seconds % hour_sec));
}

}  // namespace

std::string GetTimeStamp() {
    return std::to_string(std::llrint((DateTime::Now() - DateTime::UnixEpoch()).TotalMilliseconds()));
}

std::string SecondsToTimeString(int sec) {
    return fmt::format("{:02}:{:02}", sec / kMinute, sec % kMinute);
}

// Exactly one day still gives clock text here, while TimeSpanToFullDate turns to days at that
// point. Above it the leftover shows only as full hours: one day and two and a half hours gives
// "1Day2h".
std::string TimeSpanToDate(float ltime) {
    const int seconds = static_cast<int>(ltime);
    if (seconds >= 2 * day_sec) return fmt::format("{0} Days", seconds / day_sec);
    if (ltime <= day_sec) return ClockText(seconds);
    const int hours = (seconds - day_sec) / hour_sec;
    return hours > 0 ? fmt::format("1Day{0}h", hours) : "1 Day";
}

std::string TimeSpanToIn24Hour(float ltime) {
    return ClockText(static_cast<int>(ltime));
}

std::string TimeSpanToFullDate(float ltime) {
    const int seconds = static_cast<int>(ltime);
    if (seconds < day_sec) return ClockText(seconds);
    return fmt::format("{}d:{}", seconds / day_sec, ClockText(seconds % day_sec));
}

int GetDayBySeconds(std::int64_t seconds) {
    return static_cast<int>(seconds / day_sec);
}

int GetDayInterval(std::int64_t seconds1, std::int64_t seconds2) {
    return std::abs(GetDayBySeconds(seconds1) - GetDayBySeconds(seconds2));
}

bool IsSameDay(std::int64_t seconds1, std::int64_t seconds2) {
    return GetDayInterval(seconds1, seconds2) == 0;
}

// The last day of the year counts as day 0 of the next: with an offset of 0, 30 December of a
// common year gives 364, 31 December 0 and 1 January 1.
int GetDaysInYear(int _offset) {
    const DateTime today = DateTime::Today();
    if (today.AddDays(1).Year() != today.Year()) return _offset;
    return static_cast<int>((today - DateTime(today.Year(), 1, 1)).TotalDays()) + 1 + _offset;
}

}  // namespace HelperFuncs
