// Sets UTF-8 text in a rectangle. It understands <b>, <i>, <color=#RRGGBB[AA]> or a colour's name, <size=40>,
// <size=80%>, <size=+4>, <br> and <sprite name=Coins>; anything else between angle brackets is plain text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace engine {

struct Glyph;

struct CharacterInfo {
    char32_t character = 0;
    int sourceIndex = 0;  // of its first byte in the text
    int line = 0;
    bool isVisible = false;  // false for spaces and line breaks, which have no vertices
    int vertexIndex = 0;     // the first of four: bottom left, top left, top right, bottom right
    Vec2 origin{0, 0};       // the pen on the baseline, before the character
    float advance = 0;
    float size = 0;

    std::optional<Color> color;  // from a tag
    bool bold = false;
    bool italic = false;
    Glyph* glyph = nullptr;
    Sprite sprite;
};

struct TextInfo {
    std::vector<CharacterInfo> characters;  // without the tags
    std::vector<Vec2> vertices;
    int lineCount = 0;
    float fontSize = 0;  // after shrinking to fit
    Vec2 size{0, 0};     // of the block of lines
};

// Where the block of lines sits in its rectangle, as shares of the rectangle: (0, 1) at the top left.
Vec2 AnchorOf(TextAlignment alignment);

// Fills `result`, reusing its memory.
void LayOutText(std::string_view text, const TextStyle& style, const Rect& rect, TextInfo& result);

// Makes <sprite name=...> show this sprite. Without an entry a tag names a file in assets/art, in lower case.
void RegisterTextSprite(std::string_view name, const Sprite& sprite);

}  // namespace engine
