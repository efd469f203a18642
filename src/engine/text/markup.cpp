/*
 * Turns marked-up text into a flat list of characters, each with the size, colour, weight and
 * slant in force at its place. Reader walks the text once: a tag it knows changes one of four
 * stacks or adds an entry, and the rest goes in as letters with glyphs from FindGlyph. Sprites
 * come from a shared table that RegisterTextSprite fills, or else from files.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/base/color_formats.h"
#include "engine/base/statics.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kObjectCharacter = 0xFFFC;

// std::less<> lets a string_view be looked up without building a string.
Static<std::map<std::string, Sprite, std::less<>>> textSprites;

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // from_chars accepts a minus but no plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [unit, error] = std::from_chars(value.begin(), value.end(), number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    // With a base of 40, "50%" gives 20, "+10%" gives 44 and "-5" gives 35. Any other unit is
    // ignored.
    if (std::string_view(unit, value.end()) == "%") number *= baseSize / 100;
    return std::max(isRelative ? baseSize + number : number, 0.0f);
}

// Registered names match exactly and win over files, which are tried in lower case.
Sprite FindTextSprite(std::string_view name) {
    if (const auto known = textSprites->find(name); known != textSprites->end()) return known->second;
    std::string file(name);
    for (char& letter : file) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return Sprite::Exists(file) ? Sprite(file) : Sprite();
}

// The values of nested tags. Nesting too deep replaces the innermost; closing too often does nothing.
template <class T>
class TagStack {
public:
    explicit TagStack(T base) : values{base} {}

    const T& Top() const { return values[depth]; }
    void Push(T value) {
        // Slot 0 keeps the base, so seven tags fit above it and an eighth overwrites slot 7.
        depth = std::min(depth + 1, values.size() - 1);
        values[depth] = value;
    }
    void Pop() { depth -= depth > 0; }

private:
    std::array<T, 8> values;
    std::size_t depth = 0;
};

class Reader {
public:
    Reader(const TextStyle& style, std::vector<CharacterInfo>& characters) : style(style), characters(characters) {}

    void Read(std::string_view text) {
        for (std::string_view rest = text; !rest.empty();) {
            // A byte offset into the whole text, tags included: in "a<b>c" the c gets 4.
            sourceIndex = static_cast<int>(text.size() - rest.size());
            const std::size_t close = style.richText && rest.front() == '<' ? rest.find('>') : std::string_view::npos;
            // When a tag is refused, its "<" alone becomes a letter and reading goes on right
            // behind it, so "<x<b>" shows "<x" and still turns bold on.
            if (close != std::string_view::npos && ApplyTag(rest.substr(1, close - 1))) {
                rest.remove_prefix(close + 1);
            } else {
                AddLetter(TakeCharacter(rest));
            }
        }
    }

private:
    bool HasStyle(FontStyle flag) const { return (static_cast<int>(style.fontStyle) & static_cast<int>(flag)) != 0; }

    // The reference holds only until the next Add, as the vector may move its contents when it
    // grows.
    CharacterInfo& Add(char32_t character) {
        return characters.emplace_back(CharacterInfo{.character = character,
                                                     .sourceIndex = sourceIndex,
                                                     .size = sizes.Top(),
                                                     .color = colors.Top(),
                                                     .bold = bold.Top(),
                                                     .italic = italic.Top()});
    }

    void AddLetter(char32_t character) {
        CharacterInfo& added = Add(character);
        // Line breaks and other control characters keep their entry but look up no glyph.
        if (character < ' ' && character != '\t') return;
        added.glyph = &FindGlyph(style.font, character == '\t' ? ' ' : character);
        added.isVisible = added.glyph->width > 0;
    }

    // False when it is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals != std::string_view::npos) return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));

        if (tag == "b") {
            bold.Push(true);
        } else if (tag == "i") {
            italic.Push(true);
        } else if (tag == "br") {
            AddLetter('\n');
        } else {
            return Close(tag);
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        // A value that can't be read falls through to the final false, which leaves the tag as
        // visible text. A size of 0 still counts as read, since the optional is tested and not the
        // number.
        if (const auto color = name == "color" ? ParseHtmlColor(value) : std::nullopt) {
            colors.Push(color);
        } else if (const auto size = name == "size" ? ParseSize(value, style.fontSize) : std::nullopt) {
            sizes.Push(*size);
        } else if (const Sprite sprite = name == "sprite name" ? FindTextSprite(value) : Sprite()) {
            CharacterInfo& added = Add(kObjectCharacter);
            added.sprite = sprite;
            added.isVisible = true;
        } else {
            return false;
        }
        return true;
    }

    // Each style has its own stack, so tags may close in any order: "/b" before "/i" leaves italic
    // on.
    bool Close(std::string_view tag) {
        if (tag == "/b") {
            bold.Pop();
        } else if (tag == "/i") {
            italic.Pop();
        } else if (tag == "/color") {
            colors.Pop();
        } else if (tag == "/size") {
            sizes.Pop();
        } else {
            return false;
        }
        return true;
    }

    // Must stay declared before the stacks, which take their base values from it as they are
    // built.
    const TextStyle& style;
    std::vector<CharacterInfo>& characters;
    int sourceIndex = 0;
    TagStack<float> sizes{style.fontSize};
    TagStack<std::optional<Color>> colors{std::nullopt};
    TagStack<bool> bold{HasStyle(FontStyle::Bold)};
    TagStack<bool> italic{HasStyle(FontStyle::Italic)};
};

}  // namespace

void ReadMarkup(std::string_view text, const TextStyle& style, std::vector<CharacterInfo>& characters) {
    characters.clear();
    Reader(style, characters).Read(text);
}

// A second call with the same name replaces the sprite for text read from then on.
void RegisterTextSprite(std::string_view name, const Sprite& sprite) {
    (*textSprites)[std::string(name)] = sprite;
}

}  // namespace engine
