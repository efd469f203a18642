// Vectors and colours with one part changed, and random points. Every function returns a new value.
#pragma once

#include <concepts>
#include <string>

#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core::CoreExtensions {

template <class Vector>
Vector SetX(Vector vector, typename Vector::value_type value) {
    vector.x = value;
    return vector;
}

template <class Vector>
Vector SetY(Vector vector, typename Vector::value_type value) {
    vector.y = value;
    return vector;
}

template <class Vector>
Vector SetZ(Vector vector, typename Vector::value_type value) {
    vector.z = value;
    return vector;
}

template <class Vector>
Vector AddToX(Vector vector, typename Vector::value_type value) {
    vector.x += value;
    return vector;
}

template <class Vector>
Vector AddToY(Vector vector, typename Vector::value_type value) {
    vector.y += value;
    return vector;
}

template <class Vector>
Vector AddToZ(Vector vector, typename Vector::value_type value) {
    vector.z += value;
    return vector;
}

template <class Vector>
Vector MultX(Vector vector, typename Vector::value_type value) {
    vector.x *= value;
    return vector;
}

template <class Vector>
Vector MultY(Vector vector, typename Vector::value_type value) {
    vector.y *= value;
    return vector;
}

template <class Vector>
Vector MultZ(Vector vector, typename Vector::value_type value) {
    vector.z *= value;
    return vector;
}

inline Vec2 AddFloat(Vec2 vector, float value) {
    return vector + value;
}

inline Vec3 AddFloat(Vec3 vector, float value) {
    return vector + value;
}

inline Vec2Int AddValue(Vec2Int vector, int value) {
    return vector + value;
}

inline Vec3 Mult(Vec3 vector, Vec3 factors) {
    return vector * factors;
}

inline Vec3 Divide(Vec3 vector, Vec3 divisors) {
    return vector / divisors;
}

inline Vec3 SetAll(Vec3, float value) {
    return Vec3(value);
}

inline Vec2 xy(Vec3 vector) {
    return {vector.x, vector.y};
}

inline Vec2 xy(Vec4 vector) {
    return {vector.x, vector.y};
}

inline Vec2 xz(Vec3 vector) {
    return {vector.x, vector.z};
}

inline Vec3 xyz(Vec4 vector) {
    return Vec3(vector);
}

inline Vec3 ToVector3(Vec2 vector, float z = 0) {
    return {vector, z};
}

inline Vec3 ToVector3(float value) {
    return Vec3(value);
}

inline Vec2 ToVector2(float value) {
    return Vec2(value);
}

inline Vec2Int ToVector2Int(int value) {
    return Vec2Int(value);
}

// The world point that the main camera shows at a screen point, `z` in front of it.
Vec3 ToWorldPosition(Vec3 screenPoint, float z = 0);

// A point on the level plane through `position`, at a whole number of degrees around it.
Vec3 GetRandomPositionAroundObject(Vec3 position, float minRadius, float maxRadius);
Vec3 GetRandomPositionAroundObject(Vec3 position, float radius);
// A point in the box `center` ± `extents`, grown by `offset` on every side and turned about its centre.
Vec3 GetRandomPosition(Vec3 center, Vec3 extents, Quaternion rotation = {}, float offset = 0);

inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

// A whole number counts from 0 to 255.
Color SetAlpha(Color color, std::integral auto alpha) {
    return color.WithAlpha(static_cast<float>(alpha) / 255);
}

// "#RRGGBB".
std::string ToHex(Color color);

}  // namespace Varnholt::Framework::Core::CoreExtensions
