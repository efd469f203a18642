/*
 * Turns a fill amount into points of the unit square: a bar for straight fills, or a fan that
 * sweeps round the centre.
 */
#include "engine/ui/fill_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kQuarterTurn = 0.25f;

// Where a ray from the centre leaves the unit square; `turns` runs anticlockwise from straight down.
Vec2 EdgePoint(float turns) {
    const Vec2 direction{std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi)};
    // Dividing by the larger component stretches the ray to the edge: 0.125 turns gives (1, 0),
    // the bottom right corner.
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

Rect FillShape::Bar() const {
    if (method == FillMethod::Horizontal) return {{origin == FillOrigin::Right ? 1 - amount : 0, 0}, {amount, 1}};
    return {{0, origin == FillOrigin::Top ? 1 - amount : 0}, {1, amount}};
}

std::span<const Vec2> FillShape::Fan(Points& storage) const {
    if (method != FillMethod::Radial360) {
        const Rect bar = Bar();
        storage = {bar.Min(), Vec2(bar.Min().x, bar.Max().y), bar.Max(), Vec2(bar.Max().x, bar.Min().y)};
        return std::span(storage).first(4);
    }
    // Relies on the order of FillOrigin, which runs anticlockwise from the bottom.
    const float start = static_cast<float>(origin) * kQuarterTurn;
    const float way = clockwise ? -1 : 1;
    size_t count = 0;
    storage[count++] = Vec2(0.5f);
    storage[count++] = EdgePoint(start);
    // Corners lie an eighth of a turn from the middle of a side, then every quarter. An amount of
    // 0.5 passes two, making five points in all.
    for (float corner = kQuarterTurn / 2; corner < Clamp01(amount); corner += kQuarterTurn) {
        storage[count++] = EdgePoint(start + way * corner);
    }
    storage[count++] = EdgePoint(start + way * amount);
    return std::span(storage).first(count);
}

}  // namespace engine
