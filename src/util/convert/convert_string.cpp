/*
 * Parses text into numbers, dates, bools, bytes and enumeration values, and computes its MD5
 * digest. The number functions share ParseOrZero, except ToByte, which tells an absent text from
 * an empty one. Byte conversions start from the UTF-8 form, and the ToEnum overload with a
 * separator calls the plain one for each piece.
 */
#include "util/convert/convert_string.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "util/convert/convert_object.h"
#include "util/text/culture.h"
#include "util/text/string_edit.h"
#include "util/text/string_search.h"

namespace Varnholt::Framework::ConvertString {

namespace {

template <class Number>
Number ParseOrZero(TextView text) {
    // Empty text is answered here and never reaches the parser, which would have to reject it.
    return text.empty() ? 0 : Culture::Parse<Number>(text);
}

}  // namespace

int ToInt(TextView current) {
    return ParseOrZero<int>(current);
}

int ToInt32(TextView current) {
    return ParseOrZero<int>(current);
}

std::int16_t ToShort(TextView current) {
    return ParseOrZero<std::int16_t>(current);
}

int ToInt16(TextView current) {
    // Parsed as 16 bits although the result is an int, so "40000" throws instead of being
    // returned.
    return ParseOrZero<std::int16_t>(current);
}

std::int64_t ToLong(TextView current) {
    return ParseOrZero<std::int64_t>(current);
}

float ToFloat(TextView current) {
    return ParseOrZero<float>(current);
}

float ToSingle(TextView current) {
    return ParseOrZero<float>(current);
}

double ToDouble(TextView current) {
    return ParseOrZero<double>(current);
}

std::uint8_t ToByte(std::optional<TextView> current) {
    return current ? Culture::Parse<std::uint8_t>(*current) : 0;
}

DateTime ToDateTime(TextView current) {
    return current.empty() ? DateTime::Now() : Culture::ParseDate(current);
}

bool ToBool(TextView current) {
    return !StringExtension::Is(Culture::ToLower(current), {u"", u"false", u"f", u"0"});
}

std::vector<std::uint8_t> ToBytes(TextView current) {
    const std::string encoded = ToUtf8(current);
    return {encoded.begin(), encoded.end()};
}

std::vector<std::uint8_t> ToByteArray(TextView value) {
    // White space goes first, since the checks below compare the number of digits with the decoded
    // length.
    const std::vector<std::uint8_t> digits = ToBytes(StringExtension::Remove(value, {u" ", u"\t", u"\r", u"\n"}));
    const auto padding = std::ranges::count(digits, '=');
    // The first "=" must stand exactly `padding` places before the end, so none can be followed by
    // another digit. Without padding both sides are the end.
    const bool isPaddedAtEnd = padding <= 2 && std::ranges::find(digits, '=') == digits.end() - padding;
    std::vector<std::uint8_t> bytes(digits.size());
    // Four digits decode to three bytes, so the buffer is larger than needed. A failure returns
    // -1, which the division below turns into 0, a mismatch for any digits given.
    const int length = EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size()));
    // OpenSSL lets some trailing characters pass unread, and decodes padding as zeros.
    if (!isPaddedAtEnd || length / 3 * 4 != std::ssize(digits)) throw std::invalid_argument("The text is not Base64");
    // The zeros decoded from padding are cut off: "TQ==" decodes to three bytes, of which one
    // stays.
    bytes.resize(length - padding);
    return bytes;
}

Text ToMD5(TextView current) {
    const std::string encoded = ToUtf8(current);
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(encoded.data(), encoded.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // The format applies to each byte, and its leading zero keeps the result at 32 characters: 10
    // becomes "0A".
    return ToUtf16(fmt::format("{:02X}", fmt::join(digest, "")));
}

std::optional<Text> ToText(TextView current, bool ignoreDefault, TextView defaultValue) {
    if (ignoreDefault && current == defaultValue) return std::nullopt;
    return Text(current);
}

AnyValue ToEnum(TextView current, const Type& type) {
    // A type without a table of names ends in the same exception as an unknown name.
    const auto value = type.enumTable ? type.enumTable->Parse(ToUtf8(current), true) : std::nullopt;
    if (!value) throw std::invalid_argument("The text names no value of " + type.fullName);
    return type.enumValue(*value);
}

AnyValue ToEnum(TextView current, const Type& type, TextView separator) {
    const std::vector<Text> pieces = StringExtension::Split(current, separator);
    if (pieces.size() == 1) return ToEnum(current, type);
    std::int64_t sum = 0;
    // Each piece becomes a boxed value and then its number, so names worth 1 and 4 add up to 5.
    // One unknown piece makes the whole call throw.
    for (const Text& piece : pieces) sum += ConvertObject::ToInt(ToEnum(piece, type));
    return type.enumValue(sum);
}

}  // namespace Varnholt::Framework::ConvertString
