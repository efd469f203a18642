/*
 * Draws every number from Next, which advances a single 64-bit state, so the order and number of
 * calls decide what later calls return. Random forwards to one shared source.
 */
#include "engine/base/random.h"

#include "engine/base/statics.h"

namespace engine {
namespace {

Static<RandomSource> shared;

template <class V>
V InsideUnitBall(RandomSource& source) {
    V point;
    // Draws from the enclosing square or cube until a point falls inside, which spreads points
    // evenly but uses a varying number of draws.
    do {
        for (int axis = 0; axis < V::length(); ++axis) point[axis] = source.Range(-1.f, 1.f);
    } while (Dot(point, point) > 1);
    return point;
}

}  // namespace

uint64_t RandomSource::Next() {  // SplitMix64
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomSource::Range(int min, int maxExcluded) {
    // 64 bits keep the difference from overflowing. Range(5, 2) has span -3 and yields 5, 4 or 3,
    // so the second bound stays excluded.
    const int64_t span = int64_t{maxExcluded} - min;
    if (span == 0) return min;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(span < 0 ? -span : span));
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float RandomSource::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}
float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest result is just below 1 and never rounds up to
    // it.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}
Vec2 RandomSource::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}
Vec3 RandomSource::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

RandomSource& Random::Shared() {
    return *shared;
}

}  // namespace engine
