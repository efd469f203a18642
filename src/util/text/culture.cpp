/*
 * Reads and writes numbers in the culture's notation by way of a plain form, and changes case
 * through ICU's default locale. Parsing trims the text, swaps the culture's symbols for those
 * std::from_chars knows, then converts and checks the result. Formatting runs the other way: fmt
 * writes the plain number and the culture's symbols replace its own.
 */
#include "util/text/culture.h"

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/utils/unicode.h"
#include "util/text/string_edit.h"

namespace Varnholt::Framework::Culture {
namespace {

using StringExtension::Replace;
using Symbols = icu::DecimalFormatSymbols;

icu::UnicodeString ToIcu(TextView text) {
    return {text.data(), LengthOf(text)};
}

Text FromIcu(const icu::UnicodeString& text) {
    return Text(text.getBuffer(), text.length());
}

Text Symbol(Symbols::ENumberFormatSymbol which) {
    UErrorCode status = U_ZERO_ERROR;
    return FromIcu(Symbols(status).getSymbol(which));
}

// The number as std::from_chars reads it.
std::string ToPlainNumber(TextView text, bool isInteger) {
    Text number = Replace(TrimWhiteSpace(text), Symbol(Symbols::kMinusSignSymbol), u"-", false);
    // from_chars accepts no leading plus. "+-5" keeps its plus, so it is rejected and not read as
    // -5.
    if (number.starts_with(u'+') && !number.starts_with(u"+-")) number.erase(0, 1);
    if (isInteger) return ToUtf8(number);

    // Group separators are dropped only before the decimal separator. Where these are a point and
    // a comma, "1.234,5" splits into "1.234" and "5" and becomes "1234.5".
    const std::vector<Text> parts = StringExtension::SplitFirst(number, Symbol(Symbols::kDecimalSeparatorSymbol));
    Text plain = Replace(parts.front(), Symbol(Symbols::kGroupingSeparatorSymbol), u"", false);
    if (plain.find(u'.') != Text::npos) return {};  // a point that means nothing in this culture
    if (parts.size() > 1) plain += u'.' + parts.back();
    return ToUtf8(Replace(plain, Symbol(Symbols::kInfinitySymbol), u"inf", false));
}

template <class Number>
Number ReadPlainNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so without the end check "12x" would
    // pass as 12.
    if (error == std::errc::invalid_argument || end != text.data() + text.size()) {
        throw std::invalid_argument("The text is not a number");
    }
    if (error == std::errc()) return number;
    // from_chars reports overflow and underflow alike, and a second reading as long double tells
    // them apart. As a float, "1e-50" is below 1 and gives 0, while "1e50" throws.
    if constexpr (std::is_floating_point_v<Number> && !std::is_same_v<Number, long double>) {
        if (std::abs(ReadPlainNumber<long double>(text)) < 1) return 0;  // too small is not an error
    }
    throw std::out_of_range("The number is too large");
}

Text Localize(const std::string& plainNumber) {
    if (plainNumber.ends_with("nan")) return Symbol(Symbols::kNaNSymbol);
    // Runs before any culture symbol enters the text, so it can only touch the exponent's letter.
    Text text = Replace(ToUtf16(plainNumber), u'e', u'E', false);
    text = Replace(text, u"inf", Symbol(Symbols::kInfinitySymbol), false);
    text = Replace(text, u".", Symbol(Symbols::kDecimalSeparatorSymbol), false);
    return Replace(text, u"-", Symbol(Symbols::kMinusSignSymbol), false);
}

}  // namespace

Text ToLower(TextView text) {
    return FromIcu(ToIcu(text).toLower());
}

Text ToUpper(TextView text) {
    return FromIcu(ToIcu(text).toUpper());
}

Text ToTitleCase(TextView text) {
    return CapitalizeWords(text, icu::Locale::getDefault().getName());
}

template <class Number>
Number Parse(TextView text) {
    return ReadPlainNumber<Number>(ToPlainNumber(text, std::is_integral_v<Number>));
}

// The template's body is in this file, so a type has to be listed here before other files can link
// to it.
template std::int8_t Parse(TextView);
template std::uint8_t Parse(TextView);
template std::int16_t Parse(TextView);
template std::uint16_t Parse(TextView);
template std::int32_t Parse(TextView);
template std::uint32_t Parse(TextView);
template std::int64_t Parse(TextView);
template std::uint64_t Parse(TextView);
template float Parse(TextView);
template double Parse(TextView);

// Needs its own overload: widened to double, 0.1f would print as 0.10000000149011612.
Text Format(float number) {
    return Localize(fmt::format("{}", number));
}

Text Format(double number) {
    return Localize(fmt::format("{}", number));
}

}  // namespace Varnholt::Framework::Culture
