// Points on Bezier curves and an estimate of their length. `t` is clamped to [0, 1].
#pragma once

#include <span>
#include <stdexcept>

#include "engine/base/math.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core::Bezier {

inline Vec3 EvaluateQuadratic(Vec3 a, Vec3 b, Vec3 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

inline Vec3 EvaluateCubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

// The mean of the chord and the control polygon.
inline float AproximateLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return (Distance(p3, p0) + Distance(p1, p0) + Distance(p2, p1) + Distance(p3, p2)) / 2;
}

inline float AproximateLength(std::span<const Vec3> points) {
    if (points.size() < 4) throw std::out_of_range("A cubic curve needs four points");
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

}  // namespace Varnholt::Framework::Core::Bezier
