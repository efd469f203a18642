// An int in other forms. A narrower width keeps the low bits.
#pragma once

#include <optional>

#include "core/reflection/type.h"
#include "util/text/text.h"

namespace Varnholt::Framework::ConvertInt {

inline bool ToBool(int current) {
    return current != 0;
}

inline std::uint8_t ToByte(int current) {
    return static_cast<std::uint8_t>(current);
}

inline std::int8_t ToSignedByte(int current) {
    return static_cast<std::int8_t>(current);
}

inline std::int16_t ToShort(int current) {
    return static_cast<std::int16_t>(current);
}

inline std::int16_t ToInt16(int current) {
    return static_cast<std::int16_t>(current);
}

inline std::uint16_t ToUnsignedShort(int current) {
    return static_cast<std::uint16_t>(current);
}

inline std::uint32_t ToUnsignedInt(int current) {
    return static_cast<std::uint32_t>(current);
}

inline int ToInt(std::uint16_t current) {
    return current;
}

inline int ToInt(std::uint32_t current) {
    return static_cast<int>(current);
}

// Least significant first.
std::vector<std::uint8_t> ToBytes(int current);
// Upper case, at least six digits.
Text ToHex(int current);
// Nothing for the default value when `ignoreDefault` is set.
std::optional<Text> ToText(int current, bool ignoreDefault = false, int defaultValue = 0);

// From bit 0 up to the highest set bit; empty unless the number is positive.
std::vector<bool> ToFlags(int current);
// Exactly `size` entries, from bit 0.
std::vector<bool> ToFlags(int current, int size);

// The value need not have a name.
AnyValue ToEnum(int current, const Type& enumType);

template <class T>
requires std::is_enum_v<T> T ToEnum(int current) {
    return static_cast<T>(current);
}

}  // namespace Varnholt::Framework::ConvertInt
