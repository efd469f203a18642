// A calendar date and time of day from year 1 to 9999, as ticks since 0001-01-01 00:00 with a kind.
// Comparing and subtracting look at the ticks alone: convert both sides to one kind first.
// Arithmetic stops at the ends of the range. The clock and the local zone are the device's.
#pragma once

#include <optional>

#include "engine/serial/time_span.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks < 0           ? 0
                : ticks > kMaxTicks ? kMaxTicks
                                    : ticks),
          kind(kind) {}
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    DayOfWeek Weekday() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
    // Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    // The same ticks under another kind.
    DateTime WithKind(DateTimeKind other) const { return DateTime(ticks, other); }
    // A value without a kind is taken to be of the other one.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // Zero for a UTC value, else the local zone's offset at that time.
    TimeSpan UtcOffset() const;

    // The form that saves hold: ticks in bits 0-61, bit 62 for UTC, bit 63 for a local time, stored as UTC.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    // "o" is the round-trip form 2025-01-31T12:00:00.0000000 followed by Z, the local offset or nothing, by kind.
    // Also "s", "u", "d", "t", "T", "G", and patterns of y M d H h m s f F t z K such as "yyyy-MM-dd HH:mm:ss".
    std::string ToString(std::string_view pattern = "G") const;
    // ISO 8601, from a bare date to the round-trip form. Z gives a UTC value, an offset a local one, neither a value
    // without a kind. Empty when the text is no such date.
    static std::optional<DateTime> Parse(std::string_view text);
    // The same, always as a UTC value; a text without a zone is taken to be UTC.
    static std::optional<DateTime> ParseUtc(std::string_view text);
    // The text must follow the pattern, whose month and day are numbers; zones are treated as by Parse.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
