#include "engine/text/rich_text.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float kEmsAtFullOutline = 0.18f;
constexpr float kUnlimitedWidth = 1e9f;

Static<TextInfo> measuringLayout;

}  // namespace

template <class Field, class Value>
void RichText::Change(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    laidOutIn.reset();
    unwrapped = {};
    wrapped = {};
    OnTextChanged();
}

void RichText::SetText(std::string_view value) {
    Change(text, value);
}

void RichText::SetStyle(const TextStyle& value) {
    Change(style, value);
}

void RichText::SetFontSize(float size) {
    Change(style.fontSize, std::max(size, 0.0f));
}

void RichText::SetFont(FontFace font) {
    Change(style.font, font);
}

void RichText::SetFontStyle(FontStyle fontStyle) {
    Change(style.fontStyle, fontStyle);
}

void RichText::SetAlignment(TextAlignment alignment) {
    Change(style.alignment, alignment);
}

void RichText::SetWrap(bool wrap) {
    Change(style.wrap, wrap);
}

void RichText::SetRichText(bool readsTags) {
    Change(style.richText, readsTags);
}

void RichText::SetAutoSize(float minFontSize) {
    Change(style.minFontSize, minFontSize);
}

float RichText::PreferredWidth() const {
    return Measured(unwrapped, kUnlimitedWidth).x;
}

float RichText::PreferredHeight(float width) const {
    return Measured(wrapped, std::max(width, 0.0f)).y;
}

Vec2 RichText::Measured(Measure& measure, float width) const {
    if (measure.limit != width) {
        TextStyle fullSize = style;
        fullSize.minFontSize = 0;
        LayOutText(text, fullSize, {{0, 0}, {width, 0}}, *measuringLayout);
        measure = {width, measuringLayout->size};
    }
    return measure.size;
}

TextInfo& RichText::Info() {
    return laidOutIn == TextRect() ? info : ForceLayout();
}

TextInfo& RichText::ForceLayout() {
    const Rect rect = TextRect();
    LayOutText(text, style, rect, info);
    laidOutIn = rect;
    return info;
}

void RichText::PaintText(Painter& painter, Color color) {
    if (color.a <= 0 || text.empty()) return;
    const std::span<const CharacterInfo> all = Info().characters;
    const auto shown = all.first(Clamp(maxVisibleCharacters, 0, static_cast<int>(all.size())));
    const auto cornersOf = [&](const CharacterInfo& c) {
        return std::span<const Vec2, 4>(&info.vertices[c.vertexIndex], 4);
    };

    // Every outline goes down before any letter, so that none covers its neighbour.
    if (outlineWidth > 0) {
        const Color faded = outlineColor.WithAlpha(outlineColor.a * color.a);
        for (const CharacterInfo& c : shown) {
            if (!c.isVisible || !c.glyph) continue;
            painter.DrawGlyph(*c.glyph, cornersOf(c), faded, c.bold ? kBoldWeight : 0,
                              outlineWidth * kEmsAtFullOutline);
        }
    }
    for (const CharacterInfo& c : shown) {
        if (!c.isVisible) continue;
        if (c.glyph) {
            const Color face = c.color ? c.color->WithAlpha(c.color->a * color.a) : color;
            painter.DrawGlyph(*c.glyph, cornersOf(c), face, c.bold ? kBoldWeight : 0, 0);
        } else {
            painter.DrawSprite(c.sprite, cornersOf(c), Color::White.WithAlpha(color.a));
        }
    }
}

}  // namespace engine
