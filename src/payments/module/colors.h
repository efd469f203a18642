// The payment module's named colours.
#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/random.h"

// Holds fixed colours, with channels from 0 to 1, and picks one of the nine in its table at
// random.
class Colors {
public:
    static constexpr std::array<engine::Color, 9> colors{{
        {0, 0, 0, 1},
        {0, 0, 1, 1},
        {0, 1, 1, 1},
        {0.5f, 0.5f, 0.5f, 1},
        {0, 1, 0, 1},
        {1, 0, 1, 1},
        {1, 0, 0, 1},
        {1, 1, 1, 1},
        {1, 0.92156863f, 0.015686275f, 1},
    }};
    static constexpr engine::Color cash{0.19f, 0.67f, 0, 1};
    // Tied to cash, so a change there changes both.
    static constexpr engine::Color bonus = cash;
    static constexpr engine::Color gems{0, 0.72f, 1, 1};
    static constexpr engine::Color exp{0.66f, 0.3f, 1, 1};

    // Relies on Range leaving out its upper bound: nine entries give indexes 0 to 8.
    static engine::Color GetRandColor() { return colors[engine::Random::Range(0, static_cast<int>(colors.size()))]; }
};
