// The game's typeface through FreeType. Fonts never change, so each is loaded once in a process.
#pragma once

#include "engine/render/glyph.h"
#include "engine/text/text_style.h"

namespace engine {

// In ems. Capitals stand in the very middle of a line, which is what centres a caption on its button.
inline constexpr float kFontAscent = 0.95f;
inline constexpr float kFontDescent = 0.25f;
inline constexpr float kFontCapHeight = 0.7f;
inline constexpr float kBoldWeight = 0.018f;  // added on each side

// A character that the face lacks comes from the fallback font, or else shows as "?". The glyph lives as long as
// the process. Throws `std::runtime_error` when no font is installed.
Glyph& FindGlyph(FontFace face, char32_t character);

// What to add to the first glyph's advance, in ems. Both come from `FindGlyph`.
float KerningBetween(const Glyph& first, const Glyph& second);

}  // namespace engine
