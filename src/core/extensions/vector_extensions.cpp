#include "core/extensions/vector_extensions.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/random.h"
#include "engine/render/camera.h"

namespace Varnholt::Framework::Core::CoreExtensions {

Vec3 ToWorldPosition(Vec3 screenPoint, float z) {
    return Camera::Main()->ScreenToWorldPoint(SetZ(screenPoint, z));
}

Vec3 GetRandomPositionAroundObject(Vec3 position, float minRadius, float maxRadius) {
    return GetRandomPositionAroundObject(position, Random::Range(minRadius, maxRadius));
}

Vec3 GetRandomPositionAroundObject(Vec3 position, float radius) {
    const float angle = static_cast<float>(Random::Range(0, 360)) * kDegToRad;
    return position + radius * Vec3(std::cos(angle), 0, std::sin(angle));
}

Vec3 GetRandomPosition(Vec3 center, Vec3 extents, Quaternion rotation, float offset) {
    const Vec3 reach = extents + offset;
    const Vec3 local{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y),
                     Random::Range(-reach.z, reach.z)};
    return center + rotation * local;
}

std::string ToHex(Color color) {
    const auto byte = [](float channel) { return FloorToInt(Clamp01(channel) * 255); };
    return fmt::format("#{0:02X}{1:02X}{2:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace Varnholt::Framework::Core::CoreExtensions
