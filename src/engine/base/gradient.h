// A colour that changes from time 0 to time 1. Colour and opacity have keys of their own, each in order of time.
#pragma once

#include <vector>

#include "engine/base/color.h"

namespace engine {

struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    std::vector<ColorKey> colorKeys;  // white without any
    std::vector<AlphaKey> alphaKeys;  // opaque without any

    Color Evaluate(float time) const;
};

}  // namespace engine
