/*
 * Turns tagged text into placed quads in several passes over one array of characters. Advances are
 * set first, because line breaking adds them up. Lines are then set at full size about x = 0, with
 * the first one's top at zero, and only at the end is everything scaled and moved into the
 * rectangle. SetLines overwrites each character's line and origin, so the search for a fitting
 * scale can call it freely, provided that a final call with the chosen scale follows.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// In ems.
constexpr float kSpriteHeight = 1.05f;
constexpr float kSpriteGap = 0.08f;
constexpr float kItalicSlant = 0.2f;

// A rectangle made exactly as large as its text must not wrap or shrink it through rounding.
constexpr float kFitTolerance = 1.0005f;
// Each step halves the range that is left, so eight narrow it to 1/256: between sizes 20 and 40,
// to about 0.08.
constexpr int kShrinkSteps = 8;

using Characters = std::span<CharacterInfo>;

bool IsSpace(const CharacterInfo& c) {
    return c.character == ' ' || c.character == '\t' || c.character == '\n';
}

float SpriteWidth(const Sprite& sprite) {
    return kSpriteHeight * sprite.Size().x / sprite.Size().y;
}

void SetAdvances(Characters characters, float spacing) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        CharacterInfo& c = characters[i];
        if (c.sprite) c.advance = (SpriteWidth(c.sprite) + 2 * kSpriteGap) * c.size;
        if (!c.glyph) continue;
        // Kerning and spacing go only between two neighbouring glyphs, so the last character and
        // one before a sprite get neither.
        const Glyph* next = i + 1 < characters.size() ? characters[i + 1].glyph : nullptr;
        const float between = next ? KerningBetween(*c.glyph, *next) + spacing : 0;
        c.advance = (c.glyph->advance + between + (c.bold ? 2 * kBoldWeight : 0)) * c.size;
    }
}

struct Line {
    Characters characters;  // with the spaces or the break that end it
    float width = 0;        // without them
    float size = 0;         // of its largest character
    bool splitsWord = false;
};

// Takes as many characters as fit and removes them from `rest`. With a width of 5 and advances of
// 1, "ab cdef" overflows at 'e' and falls back to "ab ", whose width is 2, leaving "cdef".
Line TakeLine(Characters& rest, float maxWidth) {
    Line line;
    Line atLastSpace;
    float pen = 0;
    for (const CharacterInfo& c : rest) {
        // Spaces may run past the edge. The first character is taken however narrow the width, or
        // SetLines would never finish.
        if (!IsSpace(c) && pen + c.advance > maxWidth && !line.characters.empty()) {
            line.splitsWord = true;
            // The copy from the last space has splitsWord unset, so the flag survives only when
            // the line has no space to break at.
            if (!atLastSpace.characters.empty()) line = atLastSpace;
            break;
        }
        pen += c.advance;
        line.characters = rest.first(line.characters.size() + 1);
        line.size = std::max(line.size, c.size);
        if (c.character == '\n') break;
        if (IsSpace(c)) {
            atLastSpace = line;
        } else {
            line.width = pen;
        }
    }
    rest = rest.subspan(line.characters.size());
    return line;
}

// The lines of a text at its full size, with the top of the first at zero.
struct Block {
    Vec2 size{0, 0};
    int lineCount = 0;
    bool splitsWord = false;
};

// Each line is aligned about x = 0.
Block SetLines(Characters rest, const TextStyle& style, float width, float alignX) {
    const float maxWidth = style.wrap ? width * kFitTolerance : std::numeric_limits<float>::infinity();
    Block block;
    while (!rest.empty()) {
        const Line line = TakeLine(rest, maxWidth);
        const float height = (kFontAscent + kFontDescent) * line.size;
        block.size.y += block.lineCount == 0 ? height : height * style.lineSpacing;
        block.size.x = std::max(block.size.x, line.width);
        block.splitsWord |= line.splitsWord;

        // The baseline lies one descent above the bottom of the line. With an ascent of 0.8, a
        // descent of 0.2 and a size of 10, the first baseline is at -8 and the next, at normal
        // spacing, at -18.
        Vec2 pen{-line.width * alignX, kFontDescent * line.size - block.size.y};
        for (CharacterInfo& c : line.characters) {
            c.line = block.lineCount;
            c.origin = pen;
            pen.x += c.advance;
        }
        ++block.lineCount;
    }
    return block;
}

// Shrinking the text is the same as setting it in a larger rectangle, so nothing is read twice.
float ShrinkToFit(Characters characters, const TextStyle& style, Vec2 room) {
    const auto fits = [&](float scale) {
        // At scale 0.5 a room 100 wide holds lines of 200 at full size. A split word counts as not
        // fitting, so the text shrinks further until its longest word fits whole.
        const Block block = SetLines(characters, style, room.x / scale, 0);
        const Vec2 needed = block.size * (scale / kFitTolerance);
        return needed.x <= room.x && needed.y <= room.y && !block.splitsWord;
    };
    if (style.minFontSize <= 0 || style.minFontSize >= style.fontSize || fits(1)) return 1;

    float low = style.minFontSize / style.fontSize;
    float high = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // Either a scale that was found to fit or the minimum, which is used even if the text
    // overflows at it.
    return low;
}

// In ems from the pen.
Rect BoxOf(const CharacterInfo& c) {
    if (c.sprite) return {{kSpriteGap, (kFontCapHeight - kSpriteHeight) / 2}, {SpriteWidth(c.sprite), kSpriteHeight}};
    constexpr float kEm = Glyph::kTexelsPerEm;
    // Bold shifts the box by one weight, half of what SetAdvances adds, which leaves equal room on
    // both sides.
    const Vec2 corner{c.glyph->left / kEm + (c.bold ? kBoldWeight : 0), c.glyph->bottom / kEm};
    return {corner, {c.glyph->width / kEm, c.glyph->height / kEm}};
}

void AddVertices(CharacterInfo& c, std::vector<Vec2>& vertices) {
    c.vertexIndex = static_cast<int>(vertices.size());
    const Rect box = BoxOf(c);
    const Vec2 low = box.Min();
    const Vec2 high = box.Max();
    const float slant = c.italic && c.glyph ? kItalicSlant : 0;
    for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
        // Slanting pivots on the baseline: a corner half an em above it moves right by 0.1 em, and
        // one below it moves left.
        vertices.emplace_back(c.origin.x + (corner.x + corner.y * slant) * c.size, c.origin.y + corner.y * c.size);
    }
}

}  // namespace

Vec2 AnchorOf(TextAlignment alignment) {
    // Relies on the enum running row by row from the top, three to a row: Right is 5, which gives
    // (1, 0.5).
    const int index = static_cast<int>(alignment);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

void LayOutText(std::string_view text, const TextStyle& style, const Rect& rect, TextInfo& result) {
    ReadMarkup(text, style, result.characters);
    SetAdvances(result.characters, style.characterSpacing);

    const Vec2 align = AnchorOf(style.alignment);
    const float scale = ShrinkToFit(result.characters, style, rect.size);
    const Block block = SetLines(result.characters, style, rect.size.x / scale, align.x);
    result.lineCount = block.lineCount;
    result.fontSize = style.fontSize * scale;
    result.size = block.size * scale;

    // Where the lines' x = 0 and the block's top go. A block 40 high, centred in a rectangle 100
    // high at the origin, has its top at 70 and its bottom at 30.
    const Vec2 top = rect.position + rect.size * align + Vec2(0, result.size.y * (1 - align.y));
    result.vertices.clear();
    for (CharacterInfo& c : result.characters) {
        c.origin = top + c.origin * scale;
        c.advance *= scale;
        c.size *= scale;
        // Comes after the scaling, because the vertices are built from the final origin and size.
        if (c.isVisible) AddVertices(c, result.vertices);
    }
}

}  // namespace engine
