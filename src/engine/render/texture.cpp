/*
 * Reads and writes pixels that copies of a texture and its sprites share through one source. Edits
 * change just the pixels in memory; drawings already in the atlas stay as they are until Apply
 * makes the source forget them, and the next Place draws them anew.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/sprite_source.h"

namespace engine {

Texture::Texture(std::shared_ptr<PixelSource> source) : source(std::move(source)) {}

// At least one pixel each way, so that a sprite made from it has proportions to divide by.
Texture::Texture(int width, int height, Color fill)
    : Texture(
          std::make_shared<PixelSource>(platform::Picture(std::max(width, 1), std::max(height, 1), ToPixel(fill)))) {}

std::optional<Texture> Texture::Decode(std::string_view bytes) {
    auto picture = platform::DecodePicture(bytes);
    if (!picture) return std::nullopt;
    return Texture(std::make_shared<PixelSource>(std::move(*picture)));
}

int Texture::Width() const {
    return source->picture.width;
}

int Texture::Height() const {
    return source->picture.height;
}

Color Texture::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return Color::Clear;
    // The picture's rows run from the top: with a height of 4, y = 0 is row 3.
    const platform::Pixel pixel = source->picture.At(x, Height() - 1 - y);
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (Contains(x, y)) source->picture.At(x, Height() - 1 - y) = ToPixel(color);
}

void Texture::Apply() {
    // Drops every level at once, so one call after a batch of SetPixel is enough.
    source->ForgetPlacements();
}

bool Texture::Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width() && y < Height();
}

}  // namespace engine
