// Culture: reading and writing dates.
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/utils/unicode.h"
#include "engine/serial/time_pattern.h"
#include "util/text/culture.h"

namespace Varnholt::Framework::Culture {
namespace {

// The standard one-letter forms, as the fields from which ICU makes the culture's pattern.
constexpr std::pair<TextView, const char*> kStandardForms[] = {
    {u"d", "yMd"},   {u"D", "yMMMMEEEEd"}, {u"t", "jm"},    {u"T", "jms"},
    {u"g", "yMdjm"}, {u"G", "yMdjms"},     {u"", "yMdjms"},
};

void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

icu::UnicodeString PatternFor(const char* fields) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(status));
    Check(status);
    // ICU puts a narrow space before AM and PM, where people type an ordinary one.
    return generator->getBestPattern(fields, status).findAndReplace(u'\u202F', u' ');
}

// Works on plain clock readings in DateTime's calendar: Gregorian throughout, with no zone to convert from.
icu::SimpleDateFormat FormatFor(const icu::UnicodeString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    calendar.setGregorianChange(U_DATE_MIN, status);
    calendar.setLenient(false);
    icu::SimpleDateFormat format(pattern, status);
    Check(status);
    format.setCalendar(calendar);
    return format;
}

Text Write(DateTime date, const icu::UnicodeString& pattern) {
    icu::UnicodeString text;
    FormatFor(pattern).format((date - DateTime::UnixEpoch()).TotalMilliseconds(), text);
    return Text(text.getBuffer(), text.length());
}

std::optional<DateTime> Read(TextView text, const icu::UnicodeString& pattern) {
    // A doubled letter would insist on a leading zero.
    const Text unpadded = ReplaceMatches(TextView(pattern.getBuffer(), pattern.length()), uR"(\b([dMHh])\1\b)", u"$1");
    icu::ParsePosition position;
    const UDate milliseconds = FormatFor(unpadded.c_str()).parse({text.data(), LengthOf(text)}, position);
    if (text.empty() || position.getIndex() != LengthOf(text)) return std::nullopt;
    return DateTime(DateTime::kUnixEpochTicks).AddMilliseconds(milliseconds);
}

Text WriteField(DateTime date, const PatternToken& token) {
    if (token.letter == 'M' && token.count >= 3) return Write(date, token.count == 3 ? "MMM" : "MMMM");
    if (token.letter == 'd' && token.count >= 3) return Write(date, token.count == 3 ? "EEE" : "EEEE");
    if (token.letter == 't' && token.count >= 2) return Write(date, "a");
    return ToUtf16(date.ToString('%' + std::string(token.count, token.letter)));
}

}  // namespace

DateTime ParseDate(TextView text) {
    text = TrimWhiteSpace(text);
    if (const auto date = DateTime::Parse(ToUtf8(text))) return *date;
    for (const std::string day : {"yMd", "yMMMd", "yMMMMEEEEd"}) {
        if (const auto date = Read(text, PatternFor(day.c_str()))) return *date;
        for (const char* time : {"jm", "jms", "Hm", "Hms"}) {
            if (const auto date = Read(text, PatternFor((day + time).c_str()))) return *date;
            if (const auto date = Read(text, PatternFor(day.c_str()) + " " + PatternFor(time))) return *date;
        }
    }
    throw std::invalid_argument("The text is not a date");
}

Text Format(DateTime date, TextView pattern) {
    for (const auto& [name, fields] : kStandardForms) {
        if (pattern == name) return Write(date, PatternFor(fields));
    }
    if (pattern.size() == 1) return ToUtf16(date.ToString(ToUtf8(pattern)));

    Text text;
    std::string literal;  // gathered first, because a token may hold a single byte of a longer character
    for (const PatternToken& token : SplitTimePattern(ToUtf8(pattern), "yMdHhmsfFtzK")) {
        literal += token.literal;
        if (token.letter != 0) text += ToUtf16(std::exchange(literal, {})) + WriteField(date, token);
    }
    return text + ToUtf16(literal);
}

}  // namespace Varnholt::Framework::Culture
