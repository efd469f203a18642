// Signed distance fields from outlines. Each edge visits only the texels within its reach, which is many times
// faster than FreeType's own generator: a screen full of new letters doesn't drop a frame.
#pragma once

#include <span>

#include "platform/picture.h"

namespace engine {

// Texels from the bottom left.
struct FieldPoint {
    float x = 0;
    float y = 0;
};

struct FieldEdge {
    FieldPoint from;
    FieldPoint to;
};

// Alpha is one half on the closed outline, full at `spread` texels inside it and zero as far outside.
// Red is the same over `fineSpread` texels.
platform::Picture DrawDistanceField(std::span<const FieldEdge> edges, int width, int height, int spread,
                                    int fineSpread);

}  // namespace engine
