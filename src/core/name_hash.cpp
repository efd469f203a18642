/*
 * Decodes a UTF-8 name character by character, turns each one back into UTF-16 code units and
 * mixes these alternately into two running values, which are joined into one number at the end.
 */
#include "core/name_hash.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>

namespace Varnholt::Framework::Core {

std::int32_t NameHash(std::string_view name) {
    constexpr std::uint32_t Seed = 5381;
    constexpr std::uint32_t Multiplier = 33;
    constexpr std::uint32_t OddLaneWeight = 1566083941;

    // Even code units go into one lane and odd ones into the other.
    std::array<std::uint32_t, 2> lanes{Seed, Seed};
    std::size_t units = 0;
    const auto mix = [&](std::uint32_t unit) {
        std::uint32_t& lane = lanes[units++ % lanes.size()];
        lane = (lane * Multiplier) ^ unit;
    };

    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t offset = 0; offset < length;) {
        UChar32 codePoint = 0;
        // Moves offset past the character read. Malformed bytes yield U+FFFD, so bad input still
        // gets a hash.
        U8_NEXT_OR_FFFD(name.data(), offset, length, codePoint);
        if (codePoint == 0) break;
        if (U_IS_BMP(codePoint)) {
            mix(codePoint);
        } else {
            mix(U16_LEAD(codePoint));
            mix(U16_TRAIL(codePoint));
        }
    }
    // Unsigned arithmetic wraps on overflow. An empty name gives 371857150.
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * OddLaneWeight);
}

}  // namespace Varnholt::Framework::Core
