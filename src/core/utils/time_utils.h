// Time stamps in seconds since 1970, and durations as text. A stamp is a reading of the local clock: the offset
// from UTC stays in it.
#pragma once

#include <string>
#include <string_view>

#include "engine/serial/date_time.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core::TimeUtils {

inline constexpr DateTime DEFAULT_DATE_UNIX{DateTime::kUnixEpochTicks};
inline constexpr std::string_view FORMAT_FULL = "d/M/yyyy HH:mm:ss";
inline constexpr std::string_view FORMAT_SHORT = "t";

double GetCurrentUnixTimestamp();
double GetCurrentUnixTimestampWithExtraTime(int weeks = 0, int days = 0, int hours = 0, int minutes = 0,
                                            int seconds = 0);
// Of today's midnight.
double GetCurrentDayUnixTimestamp();
double GetUnixTimestampFromDateTime(DateTime date);
DateTime GetDateTimeFromUnixTime(double seconds);
std::string GetCurrentDateString(std::string_view format);

// Fills in the totals {dd}, {hh}, {mm} and {ss}, and the components {h}, {m} and {s}, without leading zeros.
std::string GetFormatedTime(float durationInMinutes, std::string formatRule);
// Days, hours, minutes and seconds: "01:02:03:04".
std::string FormatSpan(TimeSpan span);

}  // namespace Varnholt::Framework::Core::TimeUtils
