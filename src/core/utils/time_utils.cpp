/*
 * Converts between DateTime and seconds since 1970, and writes durations as text. The functions
 * that return a stamp go through GetUnixTimestampFromDateTime, which subtracts the epoch without a
 * zone conversion. GetDateTimeFromUnixTime adds the same epoch back, so a stamp taken from local
 * time returns as local time.
 */
#include "core/utils/time_utils.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Varnholt::Framework::Core::TimeUtils {
namespace {

// The sign is written apart because the format counts it in the width: -5 gives "-05", where {:02}
// alone would give "-5".
std::string TwoDigits(int number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

}  // namespace

double GetCurrentUnixTimestamp() {
    return GetUnixTimestampFromDateTime(DateTime::Now());
}

double GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds) {
    return GetUnixTimestampFromDateTime(DateTime::Now().AddDays(7.0 * weeks) + TimeSpan(days, hours, minutes, seconds));
}

double GetCurrentDayUnixTimestamp() {
    return GetUnixTimestampFromDateTime(DateTime::Today());
}

double GetUnixTimestampFromDateTime(DateTime date) {
    return (date - DEFAULT_DATE_UNIX).TotalSeconds();
}

DateTime GetDateTimeFromUnixTime(double seconds) {
    return DEFAULT_DATE_UNIX.AddSeconds(seconds);
}

std::string GetCurrentDateString(std::string_view format) {
    return DateTime::Now().ToString(format);
}

std::string GetFormatedTime(float durationInMinutes, std::string formatRule) {
    const TimeSpan span = TimeSpan::FromMinutes(durationInMinutes);
    // Doubled letters stand for totals and single ones for what is left over: 90 minutes give {hh}
    // 1, {mm} 90 and {ss} 5400, but {h} 1, {m} 30 and {s} 0.
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"{ss}", span.Ticks() / TimeSpan::kTicksPerSecond},
        {"{dd}", span.Days()},
        {"{mm}", span.Ticks() / TimeSpan::kTicksPerMinute},
        {"{hh}", span.Ticks() / TimeSpan::kTicksPerHour},
        {"{s}", span.Seconds()},
        {"{m}", span.Minutes()},
        {"{h}", span.Hours()},
    };
    for (const auto& [token, value] : fields) {
        // The search resumes where the number was put in. Digits hold no brace, so the inserted
        // text can't match again, and repeated tokens are all filled.
        for (auto at = formatRule.find(token); at != std::string::npos; at = formatRule.find(token, at)) {
            formatRule.replace(at, token.size(), std::to_string(value));
        }
    }
    return formatRule;
}

std::string FormatSpan(TimeSpan span) {
    return fmt::format("{}:{}:{}:{}", TwoDigits(span.Days()), TwoDigits(span.Hours()), TwoDigits(span.Minutes()),
                       TwoDigits(span.Seconds()));
}

}  // namespace Varnholt::Framework::Core::TimeUtils
