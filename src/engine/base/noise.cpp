#include "engine/base/noise.h"

#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

// Each lattice point has a slope of its own, drawn from its coordinates.
float SlopeFrom(Vec2Int corner, Vec2 point) {
    RandomSource random(uint64_t{static_cast<uint32_t>(corner.x)} << 32 | static_cast<uint32_t>(corner.y));
    const float angle = random.Value() * 2 * kPi;
    return Dot(Vec2(std::cos(angle), std::sin(angle)), point - Vec2(corner));
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    constexpr float kToHalfRange = 0.70710678f;  // unit slopes reach plus or minus the root of a half
    const Vec2 point(x, y);
    const Vec2Int cell(FloorToInt(x), FloorToInt(y));
    const Vec2 within = point - Vec2(cell);
    const auto along = [&](int row) {
        return Lerp(SlopeFrom(cell + Vec2Int(0, row), point), SlopeFrom(cell + Vec2Int(1, row), point), Fade(within.x));
    };
    return Clamp01(0.5f + Lerp(along(0), along(1), Fade(within.y)) * kToHalfRange);
}

}  // namespace engine
