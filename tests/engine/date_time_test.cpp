/*
 * Checks dates and time spans against a simulated clock and time zone: the current time, parsing,
 * patterns, the binary form and arithmetic at the limits. The fixture fixes the zone, so
 * conversions between local time and UTC have exact expected texts. Time spans need no application
 * and are tested without the fixture.
 */
#include "engine/serial/date_time.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace engine {
namespace {

// An offset of 5:30 exposes conversions that count in whole hours only.
struct DateTimeTest : testing::Test {
    test::TestApp app{{.utcOffsetSeconds = 5 * 3600 + 1800}};
};

TEST_F(DateTimeTest, FollowsTheDeviceClockAndZone) {
    app.Wait(1);
    EXPECT_EQ(DateTime::UtcNow().ToString("o"), "2026-03-05T12:00:01.0000000Z");
    EXPECT_EQ(DateTime::Now().ToString("O"), "2026-03-05T17:30:01.0000000+05:30");
    // Local midnight on 5 March is 5:30 ahead of UTC, which makes it 18:30 on 4 March there.
    EXPECT_EQ(DateTime::Today().ToUniversalTime(), DateTime(2026, 3, 4, 18, 30));
}

TEST_F(DateTimeTest, ParsesIsoTextsKeepingTheirKind) {
    // Digits beyond the seventh are cut, since a tick is 100 ns. A text with an offset becomes
    // local time: 23:00-05:00 is 04:00 UTC on the next day, or 09:30 at +05:30. A text without a
    // zone is written back without one.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-01-31T12:00:00.1234567Z", "2025-01-31T12:00:00.1234567Z"},
        {"2025-01-31T12:00:00.123456789", "2025-01-31T12:00:00.1234567"},
        {"2025-01-31T23:00-05:00", "2025-02-01T09:30:00.0000000+05:30"},
        {"2024-02-29", "2024-02-29T00:00:00.0000000"},
        {"0001-01-01 00:00:00", "0001-01-01T00:00:00.0000000"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString("o"), expected);
    EXPECT_EQ(DateTime::ParseUtc("2025-01-31T23:00-05:00")->ToString("u"), "2025-02-01 04:00:00Z");
    // 2025 has no 29 February, 24:00 is no hour, and text left over after the zone is refused.
    for (const char* text : {"", "soon", "2025-02-29", "2025-13-01", "2025-01-01T24:00", "2025-01-01T10:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(DateTimeTest, WritesAndReadsPatterns) {
    const DateTime time = DateTime(2026, 3, 5, 14, 7, 9).AddMilliseconds(250);
    EXPECT_EQ(time.ToString("d/M/yyyy HH:mm:ss"), "5/3/2026 14:07:09");
    EXPECT_EQ(time.ToString("{0:ddd d MMMM yy h:mm tt}"), "Thu 5 March 26 2:07 PM");

    const char* pattern = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";
    EXPECT_EQ(time.ToString(pattern), "2026-03-05T14:07:09.250000+05:30");
    EXPECT_EQ(DateTime::ParseExact(time.ToString(pattern), pattern), time);
    // MM and dd demand two digits when read, so a single-digit month does not match.
    EXPECT_FALSE(DateTime::ParseExact("2026-3-5 14:07:09", "yyyy-MM-dd HH:mm:ss"));
}

TEST_F(DateTimeTest, TheBinaryFormHoldsLocalTimesAsUtc) {
    // Ticks of 100 ns from the start of year 1 to noon UTC on 5 March 2026.
    constexpr std::int64_t kNoonTicks = 639'083'088'000'000'000;
    EXPECT_EQ(DateTime::UtcNow().ToBinary(), kNoonTicks | std::int64_t{1} << 62);
    // Bit 62 marks UTC and bit 63 local time. Both calls give the same ticks because a local time
    // is stored converted to UTC.
    EXPECT_EQ(DateTime::Now().ToBinary(), kNoonTicks | std::int64_t{1} << 63);
    // At +05:30 this moment lies before tick zero in UTC, so the stored ticks would be negative
    // and must still read back correctly.
    const DateTime firstLocalMoment(0, DateTimeKind::Local);
    for (const DateTime time : {DateTime::Now(), DateTime::UtcNow(), DateTime::MaxValue(), firstLocalMoment}) {
        EXPECT_EQ(DateTime::FromBinary(time.ToBinary()).ToString("o"), time.ToString("o"));
    }

    const std::int64_t saved = DateTime::Now().ToBinary();
    app.Clock().SetUtcOffset(-3600);
    // Only the moment is stored: noon UTC, saved as 17:30 local, reads as 11:00 once the zone is
    // one hour behind.
    EXPECT_EQ(DateTime::FromBinary(saved).Hour(), 11);
}

TEST(TimeSpan, PrintsItsComponents) {
    const TimeSpan span(1, 2, 3, 4);
    // A custom pattern prints neither the sign nor the days; the default form below shows both.
    EXPECT_EQ((-span).ToString(R"({0:hh\:mm\:ss})"), "02:03:04");
    EXPECT_EQ((-span - TimeSpan::FromSeconds(0.5)).ToString(), "-1.02:03:04.5000000");
}

TEST(TimeSpan, AbsurdValuesStopAtTheEndsOfTheRange) {
    const TimeSpan huge = TimeSpan::FromDays(1e300);
    // The sum must stay at the limit, as a wrapped one would turn negative.
    EXPECT_GE(huge + huge, huge);
    EXPECT_EQ(DateTime::UnixEpoch() + huge, DateTime::MaxValue());
    EXPECT_EQ(DateTime::UnixEpoch() - huge, DateTime::MinValue());
}

}  // namespace
}  // namespace engine
