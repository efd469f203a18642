// A bool as 1 or 0 of each width, as bytes and as text.
#pragma once

#include <cstdint>
#include <optional>

#include "util/text/text.h"

namespace Varnholt::Framework::ConvertBool {

inline int ToInt(bool current) {
    return current;
}

inline std::uint8_t ToByte(bool current) {
    return current;
}

inline std::int8_t ToSignedByte(bool current) {
    return current;
}

inline std::int16_t ToShort(bool current) {
    return current;
}

inline std::uint16_t ToUnsignedShort(bool current) {
    return current;
}

inline std::uint32_t ToUnsignedInt(bool current) {
    return current;
}

inline std::vector<std::uint8_t> ToBytes(bool current) {
    return {ToByte(current)};
}

// Nothing for the default value when `ignoreDefault` is set.
inline std::optional<Text> ToText(bool current, bool ignoreDefault = false, bool defaultValue = false) {
    if (ignoreDefault && current == defaultValue) return std::nullopt;
    return current ? u"true" : u"false";
}

}  // namespace Varnholt::Framework::ConvertBool
