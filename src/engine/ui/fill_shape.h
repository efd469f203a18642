// The share of its rectangle that a filled image shows.
#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The side a fill starts from. A bar given a side across its direction starts from the left or the bottom.
enum class FillOrigin { Bottom, Right, Top, Left };

// Coordinates run from (0, 0), the rectangle's bottom left, to (1, 1).
struct FillShape {
    using Points = std::array<Vec2, 7>;  // a centre, two ends and four corners

    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Bottom;
    bool clockwise = true;
    float amount = 1;

    // What a horizontal or vertical fill covers.
    Rect Bar() const;
    // Any fill, as a triangle fan around its first point.
    std::span<const Vec2> Fan(Points& storage) const;
};

}  // namespace engine
