// What stands behind a sprite: something that can be drawn at any power-of-two scale, and where those drawings lie.
#pragma once

#include <array>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteSource {
public:
    struct Placement {
        AtlasSlot slot;
        Vec2 extent{0, 0};  // texels that the sprite really covers; its last row may be partly empty
    };

    virtual ~SpriteSource() = default;

    // The drawing that suits this many screen pixels to a unit of `size`, made on first use.
    const Placement& Place(Atlas& atlas, float pixelsPerUnit);
    void ForgetPlacements() { levels = {}; }

    std::string name;
    Vec2 size{0, 0};
    SpriteBorder border;

protected:
    // As tall as the sprite's proportions make it, rounded up.
    virtual platform::Picture Draw(int width) const = 0;
    // Beyond this a wider drawing shows nothing more.
    virtual int GreatestWidth() const { return platform::kAtlasSize; }

private:
    static constexpr int kLevelCount = 11;  // the longer side is 2^level texels

    std::array<Placement, kLevelCount> levels;
};

class SvgSource final : public SpriteSource {
public:
    // The size stays zero when the document's root declares none.
    explicit SvgSource(std::string document);

private:
    platform::Picture Draw(int width) const override;

    std::string document;
};

class PixelSource final : public SpriteSource {
public:
    explicit PixelSource(platform::Picture picture);

    platform::Picture picture;

private:
    platform::Picture Draw(int width) const override;
    int GreatestWidth() const override { return picture.width; }
};

}  // namespace engine
