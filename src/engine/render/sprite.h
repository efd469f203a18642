// A picture to draw: a cheap value that names a file in assets/art, or wraps a texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class Json;
class JsonReader;
class SpriteSource;
class Texture;

// The margins of a nine-slice sprite that keep their size when it is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class Sprite {
public:
    Sprite() = default;
    // Names assets/art/<name>.svg. Its size is that of the root's `viewBox`; `data-border="left bottom right top"`
    // (or one number for all four) on the root declares the slices. A missing file logs an error and gives no sprite.
    explicit Sprite(std::string_view name);
    // The whole texture. The pivot runs from (0, 0), bottom left, to (1, 1).
    explicit Sprite(const Texture& texture, Vec2 pivot = {0.5f, 0.5f});

    static bool Exists(std::string_view name);
    // From the text of an SVG document; no sprite when it declares no size.
    static Sprite FromSvg(std::string_view name, std::string document);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    // With no sprite these are empty or zero.
    const std::string& Name() const;
    Vec2 Size() const;
    SpriteBorder Border() const;
    Vec2 Pivot() const { return pivot; }

    SpriteSource& Source() const { return *source; }

private:
    std::shared_ptr<SpriteSource> source;
    Vec2 pivot{0.5f, 0.5f};
};

// In settings a sprite is its name; an empty one is no sprite.
Json WriteJson(const Sprite& sprite);
void ReadJson(const JsonReader& in, Sprite& sprite);

}  // namespace engine
