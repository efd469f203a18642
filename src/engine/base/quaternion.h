// A rotation as a unit quaternion, for blending and aiming. Scene objects themselves keep Euler angles.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vec3 degrees);  // in the order of Affine::From
    static Quaternion AngleAxis(float degrees, Vec3 axis);
    // The shortest turn from one direction to the other; none when either is zero.
    static Quaternion FromToRotation(Vec3 from, Vec3 to);
    // Turns the z axis to forward, with y as near to the world's up as it can be.
    static Quaternion LookRotation(Vec3 forward);

    // Both take the shorter way round, and go on past t = 1. Lerp is cheaper, Slerp turns at an even pace.
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

    Vec3 EulerAngles() const;

    Quaternion operator*(Quaternion first) const;
    Vec3 operator*(Vec3 vector) const;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
