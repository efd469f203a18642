// A rotation's components, always in the order x, y, z, w, in other containers and back.
#pragma once

#include <array>
#include <span>
#include <tuple>

#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "util/text/text.h"

namespace Varnholt::Framework::ConvertQuaternion {

inline std::tuple<float, float, float, float> ToTuple(Quaternion current) {
    return {current.x, current.y, current.z, current.w};
}

inline std::array<float, 4> ToFloatArray(Quaternion current) {
    return {current.x, current.y, current.z, current.w};
}

inline Color ToColor(Quaternion current) {
    return {current.x, current.y, current.z, current.w};
}

inline Quaternion ToQuaternion(Vec4 current) {
    return {current.x, current.y, current.z, current.w};
}

// Missing components are 0.
inline Quaternion ToQuaternion(std::span<const float> current) {
    Vec4 components(0);
    for (int i = 0; i < Vec4::length() && i < std::ssize(current); ++i) components[i] = current[i];
    return ToQuaternion(components);
}

// Rotations have no text form: every text gives the identity.
inline Quaternion ToQuaternion(TextView /*current*/, TextView /*separator*/) {
    return Quaternion::Identity();
}

inline Quaternion ToVector4(Vec4 /*current*/, TextView value) {
    return ToQuaternion(value, u",");
}

}  // namespace Varnholt::Framework::ConvertQuaternion
