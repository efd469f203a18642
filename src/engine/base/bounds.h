// An upright box in space.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.f, max - min}; }
    Vec3 Min() const { return center - size / 2.f; }
    Vec3 Max() const { return center + size / 2.f; }
};

}  // namespace engine
