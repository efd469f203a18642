/*
 * Breaks an int into bytes, hexadecimal, decimal text or single bits, and boxes it as an
 * enumeration value.
 */
#include "util/convert/convert_int.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>

#include "core/utils/unicode.h"

namespace Varnholt::Framework::ConvertInt {

std::vector<std::uint8_t> ToBytes(int current) {
    // ToByte drops all but the low eight bits, so 0x01020304 gives 4, 3, 2, 1.
    return {ToByte(current), ToByte(current >> 8), ToByte(current >> 16), ToByte(current >> 24)};
}

Text ToHex(int current) {
    // Unsigned, so that -1 becomes FFFFFFFF and not a number with a minus sign.
    return ToUtf16(fmt::format("{:06X}", ToUnsignedInt(current)));
}

std::optional<Text> ToText(int current, bool ignoreDefault, int defaultValue) {
    if (ignoreDefault && current == defaultValue) return std::nullopt;
    return ToUtf16(std::to_string(current));
}

std::vector<bool> ToFlags(int current) {
    // 5 is 101 in binary, three bits wide, and gives true, false, true.
    return ToFlags(current, current > 0 ? static_cast<int>(std::bit_width(ToUnsignedInt(current))) : 0);
}

std::vector<bool> ToFlags(int current, int size) {
    if (size < 0) throw std::out_of_range("A negative size");
    std::vector<bool> flags;
    // The unsigned shift brings in zeros, so entries past bit 31 are false.
    for (std::uint32_t bits = ToUnsignedInt(current); std::ssize(flags) < size; bits >>= 1) flags.push_back(bits & 1);
    return flags;
}

AnyValue ToEnum(int current, const Type& enumType) {
    if (!enumType.enumValue) throw std::invalid_argument(enumType.fullName + " is not an enumeration");
    return enumType.enumValue(current);
}

}  // namespace Varnholt::Framework::ConvertInt
