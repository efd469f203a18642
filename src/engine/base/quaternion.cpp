/*
 * Builds, blends and applies rotations. The builders and blends end in Unit, directly or through
 * AngleAxis and Mix, because rotating a vector relies on unit length. Products apply the right
 * operand first, and Euler angles are read back by way of Affine.
 */
#include "engine/base/quaternion.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kNearlyParallel = 0.99999f;

float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Unit(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    // A quaternion of length zero has no direction to keep and becomes the identity.
    return length > 0 ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : Quaternion{};
}

// The shares need not add up to 1, as the result is scaled to unit length.
Quaternion Mix(Quaternion a, float shareOfA, Quaternion b, float shareOfB) {
    // b and -b are one rotation; the one nearer to a gives the shorter way.
    if (Dot(a, b) < 0) shareOfB = -shareOfB;
    return Unit({a.x * shareOfA + b.x * shareOfB, a.y * shareOfA + b.y * shareOfB, a.z * shareOfA + b.z * shareOfB,
                 a.w * shareOfA + b.w * shareOfB});
}

}  // namespace

Quaternion Quaternion::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
    const float half = degrees * kDegToRad / 2;
    // A zero axis leaves only w, so the result is no turn at all.
    const Vec3 part = Normalized(axis) * std::sin(half);
    return Unit({part.x, part.y, part.z, std::cos(half)});
}

Quaternion Quaternion::FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions the cross product and 1 + cosine both vanish, so a half turn about
    // some perpendicular axis is used. The choice of across avoids an axis nearly parallel to
    // from.
    if (cosine < -kNearlyParallel) {
        const Vec3 across = std::abs(from.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        return AngleAxis(180, Cross(from, across));
    }
    const Vec3 axis = Cross(from, to);
    // This is the half-angle quaternion before scaling: for a right angle, an axis of length 1 and
    // w = 1 become 0.707 each.
    return Unit({axis.x, axis.y, axis.z, 1 + cosine});
}

Quaternion Quaternion::LookRotation(Vec3 forward) {
    // A positive turn about x tips the z axis down, hence the minus sign. A forward of zero gives
    // no turn.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const float yaw = std::atan2(forward.x, forward.z);
    return Euler(Vec3(pitch, yaw, 0) * kRadToDeg);
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Mix(from, 1 - t, to, t);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = std::abs(Dot(from, to));
    // Near zero angle both sines below vanish and leave Mix nothing to scale, while a straight
    // blend is practically the same.
    if (cosine > kNearlyParallel) return LerpUnclamped(from, to, t);
    const float angle = std::acos(cosine);
    return Mix(from, std::sin((1 - t) * angle), to, std::sin(t * angle));
}

Vec3 Quaternion::EulerAngles() const {
    return Affine{*this * Vec3(1, 0, 0), *this * Vec3(0, 1, 0), *this * Vec3(0, 0, 1), Vec3(0)}.EulerAngles();
}

Quaternion Quaternion::operator*(Quaternion first) const {
    const Vec3 a(x, y, z);
    const Vec3 b(first.x, first.y, first.z);
    const Vec3 part = b * w + a * first.w + Cross(a, b);
    return {part.x, part.y, part.z, w * first.w - Dot(a, b)};
}

Vec3 Quaternion::operator*(Vec3 vector) const {
    const Vec3 axis(x, y, z);
    // Equals the full product with the quaternion and its inverse, but only at unit length.
    return vector + 2.f * Cross(axis, Cross(axis, vector) + vector * w);
}

}  // namespace engine
