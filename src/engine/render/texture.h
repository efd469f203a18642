// Pixels made or downloaded while the game runs. Copies share them, and so do the sprites made from it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/color.h"

namespace engine {

class PixelSource;

class Texture {
public:
    Texture(int width, int height, Color fill = {0, 0, 0, 0});
    // From the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Texture> Decode(std::string_view bytes);

    int Width() const;
    int Height() const;

    // (0, 0) is the bottom left. Outside the texture a write is dropped and a read gives transparent black.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Makes changed pixels show.
    void Apply();

private:
    friend class Sprite;

    explicit Texture(std::shared_ptr<PixelSource> source);
    bool Contains(int x, int y) const;

    std::shared_ptr<PixelSource> source;
};

}  // namespace engine
