/*
 * Turns texts into other spellings and into strings for display. Case changes and number or date
 * output go through Culture, and most of the cleaning through Remove and ReplaceMatches.
 * ToPascalCase builds on ToTitleCase, so changes to its word splitting carry over.
 */
#include "util/text/string_format.h"

#include <unicode/uchar.h>

#include <array>
#include <cmath>

#include "engine/serial/date_time.h"
#include "util/text/culture.h"
#include "util/text/string_edit.h"

namespace Varnholt::Framework::StringExtension {
namespace {

Text KeepDigits(TextView text, bool digits) {
    Text result(text);
    // Erases what differs from the wanted kind: "a1-2" gives "12" when digits are kept and "a-"
    // when they are dropped.
    std::erase_if(result, [&](char16_t character) { return static_cast<bool>(u_isdigit(character)) != digits; });
    return result;
}

}  // namespace

Text ToCapitalCase(TextView current) {
    if (current.empty()) return {};
    return Culture::ToUpper(current.substr(0, 1)).append(current.substr(1));
}

Text ToTitleCase(TextView current) {
    const Text words = Culture::ToTitleCase(ReplaceMatches(current, u"(\\B[A-Z])", u" $1"));
    // The pattern above also splits a digit from the capital after it, so "model3D" has become
    // "Model3 D" and is joined again here.
    return Replace(Replace(words, u"3 D", u"3D", false), u"2 D", u"2D", false);
}

Text ToPascalCase(TextView current) {
    return Remove(ToTitleCase(current), {u" "});
}

Text ToCamelCase(TextView current) {
    if (current.empty()) return {};
    // Only the first character changes case; later words keep the capitals they came with, so
    // "Player Score" gives "playerScore".
    return Culture::ToLower(current.substr(0, 1)) + Remove(current.substr(1), {u" "});
}

Text ToLetterSequence(TextView current) {
    // On an empty text the index wraps to a huge value and at() throws std::out_of_range.
    const char16_t last = current.at(current.size() - 1);
    const bool endsInLetter = current.size() >= 2 && current[current.size() - 2] == u' ' && u_isalpha(last);
    if (!endsInLetter) return Text(current) + u" B";
    return SkipLast(current) + static_cast<char16_t>(u_toupper(last) + 1);
}

Text Pack(TextView current) {
    return Remove(current, {u"\r", u"\n", u"'", u"\"", u"{", u"}", u"[", u"]", u"(", u")", u"\t", u" "});
}

Text Condense(TextView current) {
    // The backreference demands the same character again, so a tab next to a space is left alone.
    return ReplaceMatches(current, u"([\t ])\\1++", u"$1");
}

Text StripMarkup(TextView current) {
    // The lazy match stops at the first ">", so "<b>x</b>" gives "x" and not an empty text.
    return ReplaceMatches(current, u"<.*?>", u"");
}

Text GetNumbers(TextView current) {
    return KeepDigits(current, true);
}

Text GetLetters(TextView current) {
    return KeepDigits(current, false);
}

Text ToFileSize(std::int64_t size) {
    // Reaches far enough for the whole range: the largest std::int64_t is about 8 EB.
    constexpr std::array kUnits{u"Bytes", u"KB", u"MB", u"GB", u"TB", u"PB", u"EB"};
    constexpr double kUnitStep = 1024;
    auto amount = static_cast<double>(size);
    std::size_t unit = 0;
    for (; std::abs(amount) >= kUnitStep; ++unit) amount /= kUnitStep;
    // Rounds to one decimal: 1234 bytes are about 1.205 KB, scaled to 12.05, rounded to 12 and
    // shown as 1.2.
    return Culture::Format(std::nearbyint(amount * 10) / 10) + u' ' + kUnits.at(unit);
}

Text ParseDates(TextView current) {
    // Read once, so that all formats in the text show the same moment.
    const DateTime now = DateTime::Now();
    Text result;
    for (std::size_t close = current.find(u'}'); close != TextView::npos; close = current.find(u'}')) {
        const std::size_t open = current.rfind(u'{', close);
        // Without an opening brace, `open` is npos and open + 1 wraps to 0, so substr stays in
        // range and the test below rejects the result.
        const TextView format = current.substr(open + 1, close - open - 1);
        if (open != TextView::npos && format == TrimWhiteSpace(format)) {
            // Empty braces pass the test too, and Culture::Format then writes its standard date
            // and time.
            result.append(current.substr(0, open)).append(Culture::Format(now, format));
        } else {
            result.append(current.substr(0, close + 1));
        }
        current.remove_prefix(close + 1);
    }
    return result.append(current);
}

}  // namespace Varnholt::Framework::StringExtension
