// Vectors, rectangles, rays and the everyday scalar helpers. Space has y up and z into the screen.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Unlike std::clamp this is defined for low > high, where low wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where value lies between from and to, in 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
int RoundToInt(float value);  // halves go to the even neighbour; saturates, and NaN gives 0
int FloorToInt(float value);
int CeilToInt(float value);
float Repeat(float value, float length);
float PingPong(float value, float length);
float DeltaAngle(float from, float to);  // the shorter way round, in degrees
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// A critically damped spring; velocity carries its state from one frame to the next.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b);
float Length(Vec2 v);
float Length(Vec3 v);
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
Vec2 Normalized(Vec2 v);  // a vector too short to have a direction gives zero
Vec3 Normalized(Vec3 v);

struct Rect {
    Vec2 position;  // the corner with the least x and y
    Vec2 size;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }
    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// Scale, rotation and translation in one: the images of the three axes and of the origin.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin;

    // Angles are degrees, applied about z, then x, then y; a positive z turns anticlockwise on screen.
    static Affine From(Vec3 position, Vec3 eulerAngles, Vec3 scale = Vec3(1));

    Vec3 Vector(Vec3 v) const {
        return {x.x * v.x + y.x * v.y + z.x * v.z, x.y * v.x + y.y * v.y + z.y * v.z,
                x.z * v.x + y.z * v.y + z.z * v.z};
    }
    Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const;
    Affine Inverse() const;    // an axis scaled to nothing maps to zero
    Vec3 EulerAngles() const;  // of a pure rotation, each in 0..360
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
