// Reads UTF-8 text and its tags into styled characters.
#pragma once

#include "engine/text/text_layout.h"

namespace engine {

// Sets each character's style, size and glyph or sprite, but not its place. A malformed byte becomes U+FFFD.
void ReadMarkup(std::string_view text, const TextStyle& style, std::vector<CharacterInfo>& characters);

}  // namespace engine
