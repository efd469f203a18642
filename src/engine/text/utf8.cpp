/*
 * Converts between UTF-8 and code points, decoding one character at a time from the front of a
 * view that shrinks as it is read.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three. None means ASCII, and a single one
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read as the start of the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // U+20AC has two trailing bytes, so it becomes 0xE2, 0x82, 0xAC.
        text += static_cast<char>(kLeadBits[trailing] | character >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
    }
    return text;
}

}  // namespace engine
