// A length of time in ticks of 100 nanoseconds. Arithmetic saturates instead of overflowing.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One signed tick count holds the whole value; components, totals and comparisons are derived from
// it at each call.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    // The 64-bit type matters: a day is 864'000'000'000 ticks, past the range of a 32-bit int.
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number can't turn into a span unnoticed. The count is taken as it
    // is, without the limit of the From functions.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // Three numbers begin with hours, four with days.
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds);

    static constexpr TimeSpan Zero() { return {}; }
    // Each is rounded to the millisecond; NaN gives zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    // The larger units scale down through here to FromMilliseconds, so rounding, the limit and NaN
    // are handled in one place.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The components, each with the span's sign.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // Division and remainder go toward zero in C++, so minus 90 minutes give -1 here and -30 from
    // Minutes.
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    // The cast comes before the division to keep the fraction: 36 hours give 1.5. Counts past 2^53
    // ticks may lose their last digits in a double.
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    // Without the sign.
    TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // A pattern of d, h, m, s and f, such as "hh\:mm\:ss", without the sign. "{0:mm\:ss}" works as well.
    std::string ToString(std::string_view pattern) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Subtracting from zero brings in the saturation: the lowest 64-bit count, which has no
    // positive twin, becomes the highest.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

}  // namespace engine
