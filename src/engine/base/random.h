// Repeatable random numbers: the same seed gives the same sequence everywhere. Not for anything secret.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    int Range(int min, int maxExcluded);  // min when the two are equal
    float Range(float min, float max);
    float Value();  // 0 up to, but not including, 1
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

// The source that the whole game shares. The host seeds it at launch.
class Random {
public:
    static RandomSource& Shared();
    static void Seed(uint64_t seed) { Shared() = RandomSource(seed); }

    static int Range(int min, int maxExcluded) { return Shared().Range(min, maxExcluded); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
    static Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
};

}  // namespace engine
