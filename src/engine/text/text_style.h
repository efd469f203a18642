// How a text is set. Sizes are in the local units of whatever shows it.
#pragma once

namespace engine {

enum class FontFace { Bold, Medium };

// Flags. `Bold` adds weight to whichever face is in use.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float fontSize = 36;  // the em
    FontFace font = FontFace::Bold;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    bool richText = true;        // off, tags are shown as they are written
    float minFontSize = 0;       // above zero, the text shrinks as far as this to fit its rectangle
    float lineSpacing = 1;       // times the font's own
    float characterSpacing = 0;  // ems

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
