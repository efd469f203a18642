// A letter as the painter sees it: a box, and a distance field that is made when it is first drawn.
#pragma once

#include "engine/render/atlas.h"

namespace engine {

struct Glyph {
    // The field's resolution, and how many texels it reaches on each side of the edge.
    static constexpr int kTexelsPerEm = 64;
    static constexpr int kSpread = 14;
    // Eight bits over that whole reach make large letters wobble, so red holds the nearest texels again, finely.
    static constexpr int kFineSpread = 3;

    virtual ~Glyph() = default;
    // Covers the box and `kSpread` texels around it. Alpha and red are one half on the edge and grow inwards.
    virtual platform::Picture DrawField() const = 0;

    // The box, in whole texels from the pen.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    float advance = 0;  // ems
    AtlasSlot slot;
};

}  // namespace engine
