#include "core/extensions/texture_extensions.h"

#include <algorithm>
#include <cmath>

namespace Varnholt::Framework::Core::TextureExtensions {
namespace {

Vec2Int PixelAt(Vec2 point) {
    return {RoundToInt(std::trunc(point.x)), RoundToInt(std::trunc(point.y))};
}

}  // namespace

void DrawLine(Texture& texture, Vec2 p1, Vec2 p2, Color color) {
    const float length = Distance(p1, p2);
    if (!std::isfinite(length)) return;
    Vec2Int pixel = PixelAt(p1);
    for (double step = 0; pixel != PixelAt(p2); ++step) {
        pixel = PixelAt(step < length ? Lerp(p1, p2, static_cast<float>(step / length)) : p2);
        texture.SetPixel(pixel.x, pixel.y, color);
    }
}

void DrawBigDot(Texture& texture, int x, int y, int radius, Color color) {
    const int half = radius / 2;
    for (int row = std::max(y - half, 0); row < std::min(y + half, texture.Height()); ++row) {
        for (int column = std::max(x - half, 0); column < std::min(x + half, texture.Width()); ++column) {
            texture.SetPixel(column, row, color);
        }
    }
}

}  // namespace Varnholt::Framework::Core::TextureExtensions
