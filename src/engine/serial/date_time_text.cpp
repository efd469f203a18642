// DateTime to and from text, in the invariant culture.
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/serial/date_time.h"
#include "engine/serial/time_pattern.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

// A pattern that is exactly one of the standard letters is replaced by its long form before
// splitting, so "d" alone means "MM/dd/yyyy" and not a day number. The comparison respects case:
// "t" stops at the minutes, "T" adds the seconds. ToString and ParseExact both come through here
// and so accept the same patterns.
std::vector<PatternToken> Tokens(std::string_view pattern) {
    constexpr std::pair<std::string_view, std::string_view> kStandardForms[] = {
        {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
        {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
        {"s", "yyyy-MM-ddTHH:mm:ss"},
        {"u", "yyyy-MM-dd HH:mm:ssZ"},
        {"d", "MM/dd/yyyy"},
        {"t", "HH:mm"},
        {"T", "HH:mm:ss"},
        {"G", "MM/dd/yyyy HH:mm:ss"},
    };
    // T and Z are not field letters, so those in the forms above stand for themselves.
    constexpr std::string_view kLetters = "yMdHhmsfFtzK";
    for (const auto& [name, form] : kStandardForms) {
        if (pattern == name) return SplitTimePattern(form, kLetters);
    }
    return SplitTimePattern(pattern, kLetters);
}

// The sign is chosen here and put before the hours. A count of 1 or 2 writes hours alone; any
// other count adds the minutes, as in "+05:30".
std::string OffsetText(TimeSpan offset, int count) {
    return (offset < TimeSpan::Zero() ? "-" : "+") + offset.ToString(count == 1 ? "h" : count == 2 ? "hh" : "hh:mm");
}

std::string FieldText(DateTime time, const PatternToken& token) {
    // The count is a minimum width, so a longer number is never cut: 7 with count 2 gives "07",
    // 2024 with count 3 stays "2024".
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.count); };
    // Three letters give the short name and more give the whole one: "MMM" writes "Sep", "MMMM"
    // writes "September".
    const auto named = [&](std::string_view name) { return std::string(token.count == 3 ? name.substr(0, 3) : name); };
    switch (token.letter) {
        case 'y': return padded(token.count <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return token.count <= 2 ? padded(time.Month()) : named(kMonthNames[time.Month() - 1]);
        case 'd': return token.count <= 2 ? padded(time.Day()) : named(kDayNames[static_cast<int>(time.Weekday())]);
        case 'H': return padded(time.Hour());
        // Maps 0 to 23 onto 12, 1, ... 11. Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
        // 12 + 1 = 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return FractionText(time.Ticks(), token.count);
        case 'F': {
            const std::string digits = FractionText(time.Ticks(), token.count);
            // Drops trailing zeros. If all digits are zero the search returns npos, and npos + 1
            // wraps to 0, which leaves an empty text.
            return digits.substr(0, digits.find_last_not_of('0') + 1);
        }
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, token.count);
        case 'z': return OffsetText(time.UtcOffset(), token.count);
        case 'K':
            // The 3 selects hours and minutes. A time of unspecified kind writes nothing at all.
            if (time.Kind() == DateTimeKind::Local) return OffsetText(time.UtcOffset(), 3);
            return time.Kind() == DateTimeKind::Utc ? "Z" : "";
        default: return token.literal;
    }
}

// Collects the fields of a date from the front of a text. The first mismatch spoils the result.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest(text) {}

    // Month, day and hour may have one digit, and the seconds, the fraction and the zone may be
    // absent, so "2024/3/5 7:05" is accepted.
    void ScanIso() {
        year = Number(4, 4);
        // The character after the year decides for both places, so "2024/03-05" fails.
        const std::string_view separator = rest.starts_with('/') ? "/" : "-";
        Expect(separator);
        month = Number(1, 2);
        Expect(separator);
        day = Number(1, 2);
        // A date alone is complete. Whatever else follows the day stays in rest, and Result
        // rejects it.
        if (!Skip("T") && !Skip(" ")) return;
        hour = Number(1, 2);
        Expect(":");
        minute = Number(2, 2);
        if (Skip(":")) second = Number(2, 2);
        if (Skip(".")) Fraction(1, rest.size());
        Zone();
    }

    void Scan(const PatternToken& token) {
        // One letter takes one or two digits; from two letters on, the number of digits must equal
        // the count.
        const auto field = [&] { return Number(token.count, std::max(token.count, 2)); };
        switch (token.letter) {
            // Short years fall in 2000 to 2099: "99" becomes 2099.
            case 'y': year = token.count <= 2 ? 2000 + field() : field(); break;
            case 'M': month = field(); break;
            case 'd': day = field(); break;
            case 'H':
            case 'h': hour = field(); break;
            case 'm': minute = field(); break;
            case 's': second = field(); break;
            case 'f': Fraction(token.count, token.count); break;
            case 'F': Fraction(0, token.count); break;
            // This adjusts the hour already read, so in a pattern it has to come after the hour.
            case 't': HalfOfDay(); break;
            case 'z': Offset(); break;
            case 'K': Zone(); break;
            default: Expect(token.literal);
        }
    }

    // Range checks are left to the DateTime constructor, whose out_of_range turns into an empty
    // result. Without a numeric offset the time is returned unshifted, as Utc after a "Z" and
    // otherwise as Unspecified.
    std::optional<DateTime> Result(DateTimeKind kindWithOffset = DateTimeKind::Local) const {
        // Text left over counts as a mismatch too.
        if (failed || !rest.empty()) return std::nullopt;
        try {
            const DateTime time = DateTime(year, month, day, hour, minute, second, kind) + TimeSpan(fraction);
            if (!offset) return time;
            // The fields are the clock at the given offset, so UTC is found by subtracting it:
            // 10:00+02:00 is 08:00 UTC.
            const DateTime utc = (time - *offset).WithKind(DateTimeKind::Utc);
            return kindWithOffset == DateTimeKind::Local ? utc.ToLocalTime() : utc;
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }

private:
    static constexpr int kMaxOffsetHours = 14;

    // On a mismatch nothing is consumed, which lets callers try one alternative after another.
    bool Skip(std::string_view literal) {
        if (!rest.starts_with(literal)) return false;
        rest.remove_prefix(literal.size());
        return true;
    }

    // Scanning goes on after a failure. The flag is only ever added to, so a later match cannot
    // clear it.
    void Expect(std::string_view literal) { failed |= !Skip(literal); }

    std::string_view Digits(std::size_t fewest, std::size_t most) {
        // If only digits remain the search gives npos, and the limit decides. With a limit of 4,
        // "20240305" yields "2024" and leaves "0305".
        const std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), most));
        failed |= digits.size() < fewest;
        rest.remove_prefix(digits.size());
        return digits;
    }

    int Number(std::size_t fewest, std::size_t most) {
        int value = 0;
        // Nine digits at most keep the value below the limit of a 32-bit int.
        for (const char digit : Digits(fewest, std::min<std::size_t>(most, 9))) value = value * 10 + (digit - '0');
        return value;
    }

    void Fraction(std::size_t fewest, std::size_t most) {
        std::string digits(Digits(fewest, most));
        // Padding on the right turns the digits into ticks, so "5" and "50" mean the same. Digits
        // beyond kFractionDigits are cut, not rounded, and an absent fraction becomes zero.
        digits.resize(kFractionDigits, '0');
        fraction = std::stoi(digits);
    }

    void HalfOfDay() {
        const bool isAfternoon = Skip("PM");
        if (!isAfternoon) Expect("AM");
        // The remainder handles twelve: 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
        hour = hour % 12 + (isAfternoon ? 12 : 0);
    }

    void Zone() {
        if (Skip("Z")) {
            kind = DateTimeKind::Utc;
        } else if (rest.starts_with('+') || rest.starts_with('-')) {
            Offset();
        }
    }

    // Takes "+5", "+05", "+0530" and "+05:30". Without a colon the first two digits are the hours,
    // so "+530" reads as 53 hours and fails.
    void Offset() {
        const int sign = Skip("-") ? -1 : 1;
        if (sign > 0) Expect("+");
        const int hours = Number(1, 2);
        const int minutes = Skip(":") ? Number(2, 2) : Number(0, 2);
        failed |= hours > kMaxOffsetHours || minutes > 59;
        // Both parts carry the sign: -03:30 is -3 hours and -30 minutes, not -3 hours and +30.
        offset = TimeSpan(sign * hours, sign * minutes, 0);
    }

    // A view of the caller's text, which must outlive the scanner.
    std::string_view rest;
    bool failed = false;
    // Fields that the text or pattern lacks keep these values, so a time alone falls on the first
    // day of year 1.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::optional<TimeSpan> offset;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const PatternToken& token : Tokens(pattern)) text += FieldText(*this, token);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateScanner scanner(text);
    scanner.ScanIso();
    return scanner.Result();
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) {
    DateScanner scanner(text);
    scanner.ScanIso();
    const std::optional<DateTime> time = scanner.Result(DateTimeKind::Utc);
    // Only a text without any zone is changed by this: its clock time is kept and labelled UTC.
    return time ? std::optional(time->WithKind(DateTimeKind::Utc)) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateScanner scanner(text);
    for (const PatternToken& token : Tokens(pattern)) scanner.Scan(token);
    return scanner.Result();
}

}  // namespace engine
