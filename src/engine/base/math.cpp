/*
 * Implements the scalar, vector, rectangle and transform helpers, all without shared state. The
 * rounding functions share Saturate, the angle functions build on Repeat, and the float and Vec3
 * forms of damping and normalizing share templates. Degenerate input such as a zero length, a zero
 * distance or a flat transform gets a defined result instead of a division by zero.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting a NaN or an out-of-range double to int is undefined. NaN is tested first because it
    // fails both comparisons in Clamp and would pass through; 3e9 becomes 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V Direction(V v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : V(0);
}

// Solves the spring's motion exactly for the whole step, so with a fixed target the frame rate
// hardly matters. From 0 to 1 at rest, with smoothTime 1 and deltaTime 0.5, omega is 2 and decay
// 0.368; the result is 0.264 and velocity becomes 0.736.
template <class V>
V Spring(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = from - to;
    const V push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return to + (offset + push) * decay;
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance is relative, and its floor lets two zeros pass the strict comparison.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

float Repeat(float value, float length) {
    // Floor rather than truncation wraps negatives upward: -30 with length 360 gives 330. Rounding
    // can land just outside the range, hence the clamp, so the result may equal length.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float PingPong(float value, float length) {
    // For value 5 and length 3, Repeat gives 5 of 6, which is 2 from the peak, so the result is 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20. An exact half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters when maxStep is negative, where the first test fails and the division
    // would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
Vec2 Normalized(Vec2 v) {
    return Direction(v);
}
Vec3 Normalized(Vec3 v) {
    return Direction(v);
}

bool Rect::Contains(Vec2 point) const {
    const Vec2 max = Max();
    // The least edges are inside and the greatest outside, so a point on the border of two
    // adjoining rectangles belongs to one of them.
    return point.x >= position.x && point.x < max.x && point.y >= position.y && point.y < max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.Max().x > position.x && other.position.x < Max().x && other.Max().y > position.y &&
           other.position.y < Max().y;
}

Affine Affine::From(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    if (eulerAngles == Vec3(0)) return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};

    const Vec3 a = eulerAngles * kDegToRad;
    const Vec3 s{std::sin(a.x), std::sin(a.y), std::sin(a.z)};
    const Vec3 c{std::cos(a.x), std::cos(a.y), std::cos(a.z)};
    return {Vec3(c.y * c.z + s.y * s.x * s.z, c.x * s.z, c.y * s.x * s.z - s.y * c.z) * scale.x,
            Vec3(s.y * s.x * c.z - c.y * s.z, c.x * c.z, s.y * s.z + c.y * s.x * c.z) * scale.y,
            Vec3(s.y * c.x, -s.x, c.y * c.x) * scale.z, position};
}

Affine Affine::operator*(const Affine& inner) const {
    // Applies inner first. Its axes are directions and must not pick up this origin; its origin is
    // a point and must.
    return {Vector(inner.x), Vector(inner.y), Vector(inner.z), Point(inner.origin)};
}

Affine Affine::Inverse() const {
    // Flat things are often scaled to nothing in depth alone, and still need their x and y back.
    const Vec3 depth = z == Vec3(0) ? Normalized(Cross(x, y)) : z;
    const Vec3 a = Cross(y, depth);
    const Vec3 b = Cross(depth, x);
    const Vec3 c = Cross(x, y);
    const float determinant = Dot(x, a);
    // The cross products divided by the determinant form the inverse. A zero, subnormal or
    // non-finite determinant gives k = 0, so everything maps to zero.
    const float k = std::isnormal(determinant) ? 1 / determinant : 0;
    Affine inverse{Vec3(a.x, b.x, c.x) * k, Vec3(a.y, b.y, c.y) * k, Vec3(a.z, b.z, c.z) * k, {}};
    // Must follow the axes, since the old origin is carried through the inverted axes to find the
    // offset that cancels it.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Vec3 Affine::EulerAngles() const {
    // Reads the angles back from the axes as From builds them: z.y is minus the sine of x. The
    // clamp keeps rounding from pushing asin out of its domain.
    Vec3 radians{std::asin(Clamp(-z.y, -1.f, 1.f)), std::atan2(z.x, z.z), std::atan2(x.y, y.y)};
    if (std::abs(z.y) > 0.999999f) radians = {radians.x, std::atan2(-x.z, x.x), 0};  // y and z turn about one axis
    // A tiny negative angle would wrap to almost 360, so it is made 0 first.
    const auto degrees = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
    return {degrees(radians.x), degrees(radians.y), degrees(radians.z)};
}

}  // namespace engine
