// Between UTF-8 and characters. A malformed sequence reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
