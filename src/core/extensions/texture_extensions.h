// Drawing into a texture. The pixels show once the caller applies the texture.
#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core::TextureExtensions {

// Draws nothing when both ends share a pixel.
void DrawLine(Texture& texture, Vec2 p1, Vec2 p2, Color color);
// A square around the point, `radius` pixels wide, rounded down to an even number.
void DrawBigDot(Texture& texture, int x, int y, int radius, Color color);

}  // namespace Varnholt::Framework::Core::TextureExtensions
