/*
 * Casts rays against the enabled colliders, which add themselves to a shared list in OnEnable and
 * leave it in OnDisable. Collider::Raycast takes the ray into the object's space and leaves the
 * geometry to the shape's Entry. The local direction is not normalised again, so the distance that
 * Entry returns holds in world space even for a scaled object.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Static<std::vector<Collider*>> enabledColliders;

// Solves for the nearer crossing, in multiples of a direction that need not have unit length. From
// (0, 0, -5) along (0, 0, 2), a radius of 1 is entered at 2. The result is negative when the
// origin is inside.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    const float a = Dot(direction, direction);
    const float b = Dot(origin, direction);
    const float discriminant = b * b - a * (Dot(origin, origin) - radius * radius);
    if (a == 0 || discriminant < 0) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

}  // namespace

void Collider::OnEnable() {
    enabledColliders->push_back(this);
}
void Collider::OnDisable() {
    std::erase(*enabledColliders, this);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const Affine toLocal = Object().LocalToWorld().Inverse();
    const auto distance = Entry(toLocal.Point(unit.origin) - center, toLocal.Vector(unit.direction));
    // A negative entry means that the ray starts inside the shape or past it, and neither counts
    // as a hit.
    if (!distance || *distance < 0 || *distance > maxDistance) return std::nullopt;
    return RaycastHit{this, unit.PointAt(*distance), *distance};
}

std::optional<float> BoxCollider::Entry(Vec3 origin, Vec3 direction) const {
    float enter = -kAnyDistance;
    float leave = kAnyDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        // Parallel to this pair of faces, the ray must already lie between them; dividing would be
        // by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float toMiddle = -origin[axis] / direction[axis];
        const float toFace = half / std::abs(direction[axis]);
        // The ray is inside the box only while it is between all three pairs of faces, hence the
        // latest entry and the earliest exit.
        enter = std::max(enter, toMiddle - toFace);
        leave = std::min(leave, toMiddle + toFace);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SphereCollider::Entry(Vec3 origin, Vec3 direction) const {
    return EnterSphere(origin, direction, radius);
}

std::optional<float> CapsuleCollider::Entry(Vec3 origin, Vec3 direction) const {
    // Centre of the upper cap. A height below twice the radius leaves a plain sphere.
    const Vec3 cap{0, std::max(height / 2 - radius, 0.f), 0};
    const Vec3 flat{1, 0, 1};
    const auto side = EnterSphere(origin * flat, direction * flat, radius);
    // The flattened ray meets an endless cylinder, so the hit counts only between the cap centres.
    // Otherwise, or for a vertical ray, the caps decide.
    if (side && std::abs(origin.y + direction.y * *side) <= cap.y) return side;

    const auto top = EnterSphere(origin - cap, direction, radius);
    const auto bottom = EnterSphere(origin + cap, direction, radius);
    return top && bottom ? std::min(top, bottom) : top ? top : bottom;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const auto hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : *enabledColliders) {
        if (!layers.Has(collider->Object().Layer())) continue;
        if (const auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    // Nearest first, which Raycast relies on; colliders at equal distances stay in the order they
    // were enabled.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    for (auto [from, to] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Erasing first keeps repeated calls from listing a collider twice. Both sides are
        // updated, so the pair can be asked about in either order.
        std::erase(from->ignored, Ref(to));
        if (ignore) from->ignored.push_back(to);
    }
}

bool Physics::IsCollisionIgnored(const Collider& a, Collider& b) {
    return std::ranges::count(a.ignored, Ref(b)) > 0;
}

}  // namespace engine
