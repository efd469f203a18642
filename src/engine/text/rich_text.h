// A text with its style and cached layout: the base of both the UI label and the world-space text.
// Its owner supplies the rectangle and the colour.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"

namespace engine {

class Painter;

class RichText {
public:
    virtual ~RichText() = default;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    float FontSize() const { return style.fontSize; }
    void SetFontSize(float size);
    void SetFont(FontFace font);
    void SetFontStyle(FontStyle fontStyle);
    void SetAlignment(TextAlignment alignment);
    void SetWrap(bool wrap);
    void SetRichText(bool readsTags);
    // Shrinks the text from its font size as far as `minFontSize` to fit the rectangle; zero turns that off.
    void SetAutoSize(float minFontSize);

    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color color) { outlineColor = color; }
    // From 0 to 1, relative to the font size; 0.5 is about as thick as the letters' own strokes.
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float width) { outlineWidth = width; }

    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }

    // At the full font size: the width with no wrapping, and the height when wrapped to `width`.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    // The layout in the current rectangle. Changes to its vertices show until the text, the style or the
    // rectangle changes, or until `ForceLayout`.
    TextInfo& Info();
    TextInfo& ForceLayout();
    // The same layout, for reading only.
    const TextInfo& LaidOut() { return LayOut(); }

    // Holds all that painting the text may cover, outlines included, in the coordinates of its vertices. It needs
    // no layout once the text has been laid out in this rectangle, or, for text that keeps its size, once its
    // height at the rectangle's width has been measured, as a layout does to size it. So text that lies outside the
    // painter's clip is laid out at most once in a rectangle, is not painted, and keeps no layout.
    Rect InkBounds();

protected:
    // In the local coordinates that the painter's transform maps.
    virtual Rect TextRect() const = 0;
    // The text or its style changed, and with it perhaps the preferred size.
    virtual void OnTextChanged() {}

    // The colour's alpha also fades tagged colours, sprites and the outline.
    void PaintText(Painter& painter, Color color);

private:
    struct Measure {
        float limit = -1;
        Vec2 size{0, 0};
        Rect ink;  // in a rectangle of that width and no height, at the origin
    };

    template <class Field, class Value>
    void Change(Field& field, const Value& value);
    const Measure& Measured(Measure& measure, float width) const;
    TextInfo& LayOut();
    void SetInRect();
    std::optional<Rect> MeasuredInk(const Rect& rect) const;

    std::string text;
    TextStyle style;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    int maxVisibleCharacters = std::numeric_limits<int>::max();

    TextInfo info;
    std::optional<Rect> laidOutIn;
    std::optional<Rect> ink;  // of `info`, until its vertices are handed out to be changed
    bool isLent = false;      // they were, since it was laid out
    // Where the text went in a rectangle, from a layout that was let go while out of sight.
    struct FormerInk {
        Rect in;
        Rect ink;
    };
    std::optional<FormerInk> formerInk;
    mutable Measure unwrapped;
    mutable Measure wrapped;
};

}  // namespace engine
