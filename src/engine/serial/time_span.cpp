/*
 * Builds spans through one clamped conversion from milliseconds, adds and subtracts them with
 * overflow checks, and prints them. Plain ToString picks a pattern to suit the span, puts the sign
 * in front and leaves the rest to the pattern overload, which walks the tokens from
 * SplitTimePattern.
 */
#include "engine/serial/time_span.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/serial/time_pattern.h"

namespace engine {
namespace {

constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();

}  // namespace

// The 24.0 turns the whole sum into double, so large int arguments can't overflow.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // In whole milliseconds, so that multiplying back by 10'000 stays within 64 bits.
    constexpr double kLimit = kLongest / kTicksPerMillisecond;
    if (std::isnan(milliseconds)) return {};
    return TimeSpan(std::llround(std::clamp(milliseconds, -kLimit, kLimit)) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so the left one tells which end was passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) sum = ticks < 0 ? -kLongest : kLongest;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) difference = ticks < 0 ? -kLongest : kLongest;
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    std::string pattern = Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    if (ticks % kTicksPerSecond != 0) pattern += ".fffffff";
    return (ticks < 0 ? "-" : "") + ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    for (const PatternToken& token : SplitTimePattern(pattern, "dhmsf")) {
        // The count is a least width, not a limit: 5 under "hh" gives "05", 123 days under "d"
        // give "123".
        const auto padded = [&](int value) { return fmt::format("{:0{}}", std::abs(value), token.count); };
        switch (token.letter) {
            case 'd': text += padded(Days()); break;
            case 'h': text += padded(Hours()); break;
            case 'm': text += padded(Minutes()); break;
            case 's': text += padded(Seconds()); break;
            case 'f': text += FractionText(ticks, token.count); break;
            default: text += token.literal;
        }
    }
    return text;
}

}  // namespace engine
