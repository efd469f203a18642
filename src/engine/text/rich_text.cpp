/*
 * Keeps a text's layout, its measured sizes and the bounds of its ink, and works them out again
 * only when asked after something changed. The setters go through Change, which invalidates the
 * cached results, while a new rectangle is noticed later, when laidOutIn is compared with
 * TextRect(). Painting asks for the ink bounds first, and these come from the cheapest source that
 * still matches. When the text is out of sight, the layout can be dropped and just its ink kept.
 */
#include "engine/text/rich_text.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/base/statics.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float kEmsAtFullOutline = 0.18f;
constexpr float kUnlimitedWidth = 1e9f;

// Scratch space shared by the texts that measure themselves. The next measurement overwrites it,
// so Measured copies out what it keeps.
Static<TextInfo> measuringLayout;

// A glyph's quad grows by its distance field's reach and its outline, both well within an em of its box.
Rect InkOf(const TextInfo& info) {
    if (info.vertices.empty()) return {};
    Vec2 low = info.vertices.front();
    Vec2 high = low;
    for (const Vec2& vertex : info.vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    // The largest character sets the margin on all sides, since a size tag can make one letter
    // bigger than the rest.
    float em = 0;
    for (const CharacterInfo& c : info.characters) em = std::max(em, c.size);
    return Rect::FromCorners(low - Vec2(em), high + Vec2(em));
}

}  // namespace

template <class Field, class Value>
void RichText::Change(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    // The former ink and the measures are matched by rectangle or width alone, so if they were
    // kept they would pass for those of the new text. `ink` can stay, because SetInRect clears it
    // before it is read again.
    laidOutIn.reset();
    formerInk.reset();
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
    return Measured(unwrapped, kUnlimitedWidth).size.x;
}

float RichText::PreferredHeight(float width) const {
    return Measured(wrapped, std::max(width, 0.0f)).size.y;
}

const RichText::Measure& RichText::Measured(Measure& measure, float width) const {
    if (measure.limit != width) {
        TextStyle fullSize = style;
        // With shrinking on, no text would fit a rectangle without height, and the smallest size
        // would be measured instead of the full one.
        fullSize.minFontSize = 0;
        LayOutText(text, fullSize, {{0, 0}, {width, 0}}, *measuringLayout);
        measure = {width, measuringLayout->size, InkOf(*measuringLayout)};
    }
    return measure;
}

TextInfo& RichText::Info() {
    TextInfo& laidOut = LayOut();
    // The caller may move vertices, so bounds taken earlier no longer hold. InkBounds works them
    // out again from the vertices as they then are.
    ink.reset();
    isLent = true;
    return laidOut;
}

TextInfo& RichText::ForceLayout() {
    // Lays out even if nothing changed, which discards earlier changes to the vertices. It also
    // clears isLent, so the flag is set after it.
    SetInRect();
    isLent = true;
    return info;
}

TextInfo& RichText::LayOut() {
    // An empty laidOutIn differs from every rectangle, so a changed text is laid out here too.
    if (laidOutIn != TextRect()) SetInRect();
    return info;
}

void RichText::SetInRect() {
    const Rect rect = TextRect();
    LayOutText(text, style, rect, info);
    laidOutIn = rect;
    ink.reset();
    isLent = false;
}

// Text that keeps its size is set in its rectangle as in the measure's rectangle of the same width, only moved.
std::optional<Rect> RichText::MeasuredInk(const Rect& rect) const {
    const bool shrinks = style.minFontSize > 0 && style.minFontSize < style.fontSize;
    if (shrinks || wrapped.limit != rect.size.x) return std::nullopt;
    // The measure already holds the horizontal alignment, as its width is the same. Only the
    // height's share is missing: centred text in a rectangle at (10, 20) that is 100 high moves by
    // (10, 70).
    const Vec2 offset = rect.position + Vec2(0, rect.size.y * AnchorOf(style.alignment).y);
    return Rect{wrapped.ink.position + offset, wrapped.ink.size};
}

Rect RichText::InkBounds() {
    const Rect rect = TextRect();
    if (laidOutIn != rect) {
        if (formerInk && formerInk->in == rect) return formerInk->ink;
        if (const std::optional<Rect> measured = MeasuredInk(rect)) return *measured;
    }
    const TextInfo& laidOut = LayOut();
    if (!ink) ink = InkOf(laidOut);
    return *ink;
}

void RichText::PaintText(Painter& painter, Color color) {
    if (color.a <= 0 || text.empty()) return;
    if (!painter.MayShow(InkBounds())) {
        // Out of sight, a layout is only memory; where its ink lay tells when the text comes back into sight.
        // Vertices that were handed out may have been changed, and those changes must last.
        if (laidOutIn && ink && !isLent) {
            // Saved before the resets below, which clear both values.
            formerInk = {*laidOutIn, *ink};
            info = {};
            laidOutIn.reset();
            ink.reset();
        }
        return;
    }
    // InkBounds may have answered without a layout, so `info` can still be empty here. LayOut
    // fills it before cornersOf reads its vertices.
    const std::span<const CharacterInfo> all = LayOut().characters;
    // A negative count shows nothing, and one beyond the end shows everything. Hidden characters
    // still take part in the layout, so revealing more doesn't move those already shown.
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
