/*
 * Converts between ticks and calendar dates, between UTC and local time, and to and from the
 * 64-bit saved form. Calendar work goes through chrono's day count, shifted by the days from year
 * 1 to 1970. Zone offsets come from the device's clock, which is asked by UTC instant, so a local
 * value has to be brought near UTC first.
 */
#include "engine/serial/date_time.h"

#include <chrono>
#include <stdexcept>

#include "engine/app/device.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// 719162, the days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::uint64_t kUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
// kMaxTicks is below 2^62, so a tick count in range leaves both flag bits free.
constexpr std::uint64_t kTickBits = kUtcBit - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

std::int64_t OffsetTicksAt(std::int64_t utcTicks) {
    const std::int64_t unixSeconds = (utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    return Device().clock->UtcOffsetSeconds(unixSeconds) * TimeSpan::kTicksPerSecond;
}

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const auto date = chrono::year(year) / month / day;
    // The plain ints are checked because chrono keeps month and day in narrower types; ok() then
    // refuses dates such as February 30.
    const bool isDate = Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) && date.ok();
    if (!isDate || !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        throw std::out_of_range("no such date and time");
    }
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
    ticks = days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + TimeSpan(Device().clock->UnixMicroseconds() * kTicksPerMicrosecond);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).day()));
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(ticks)).c_encoding());
}

TimeSpan DateTime::UtcOffset() const {
    if (kind == DateTimeKind::Utc) return {};
    // The zone is asked by instant, which is not known yet: the first answer is near enough to find it.
    return TimeSpan(OffsetTicksAt(ticks - OffsetTicksAt(ticks)));
}

DateTime DateTime::ToUniversalTime() const {
    return (*this - UtcOffset()).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ticks + OffsetTicksAt(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Unspecified) return ticks;
    // Subtracted as plain integers, because a DateTime would stop at tick 0. Local 00:30 on the
    // very first day at +1 hour gives -30 minutes, which the mask wraps to just below 2^62.
    const std::uint64_t utcTicks = static_cast<std::uint64_t>(ticks - UtcOffset().Ticks()) & kTickBits;
    return static_cast<std::int64_t>(utcTicks | (kind == DateTimeKind::Utc ? kUtcBit : kLocalBit));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    auto stored = static_cast<std::int64_t>(bits & kTickBits);
    if ((bits & kLocalBit) == 0)
        return DateTime(stored, bits & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // East of Greenwich the first hours of year 1 lie before tick 0 in UTC, and were wrapped.
    constexpr auto kWrap = static_cast<std::int64_t>(kUtcBit);
    // No tick count in range comes within a day of 2^62, so a value up there is a wrapped
    // negative, and taking 2^62 off gives the -30 minutes back.
    if (stored > kWrap - TimeSpan::kTicksPerDay) stored -= kWrap;
    // The zone is asked at tick 0 at the earliest, but the offset is added to the unclamped count:
    // -30 minutes plus 1 hour is 00:30 again.
    return DateTime(stored + OffsetTicksAt(DateTime(stored).Ticks()), DateTimeKind::Local);
}

}  // namespace engine
