// Choosing among the colliders at and around the pointer.
#include "game/input/clickable_object.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Varnholt {
namespace {

constexpr float kNearMiss = 0.5f;  // world units
constexpr Vec3 kProbeOffsets[] = {{-0.3f, -0.3f, 0}, {-0.3f, 0.3f, 0}, {0.3f, -0.3f, 0}, {0.3f, 0.3f, 0}};

// A box's middle line runs along its x axis. Any other shape has only its centre.
float DistanceToMiddleLine(const Collider& collider, Vec3 point) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    const float halfLength = box ? std::abs(box->size.x) / 2 : 0;
    const Vec3 local = collider.Object().InverseTransformPoint(point) - collider.center;
    const Vec3 nearest = collider.center + Vec3(Clamp(local.x, -halfLength, halfLength), 0, 0);
    return Distance(Vec2(collider.Object().TransformPoint(nearest)), Vec2(point));
}

struct Search {
    Ray ray;
    float distance = kAnyDistance;  // that a better hit has to beat
    std::optional<ClickableHit> best;

    void Cast(Vec3 offset) {
        for (const RaycastHit& hit : Physics::RaycastAll({ray.origin + offset, ray.direction})) {
            const Ref<IClickableObject> clickable = hit.collider->GetComponent<IClickableObject>();
            const Vec3 point = hit.point - offset;
            const float away = DistanceToMiddleLine(*hit.collider, point);
            if (!clickable || away >= distance) continue;
            distance = away;
            best = {clickable, point};
        }
    }
};

}  // namespace

std::optional<ClickableHit> PickClickable(const Camera& camera, Vec2 screenPosition) {
    Search search{.ray = camera.ScreenPointToRay(screenPosition)};
    search.Cast(Vec3(0));
    if (search.best) return search.best;

    search.distance = kNearMiss;
    for (const Vec3& offset : kProbeOffsets) search.Cast(offset);
    return search.best;
}

}  // namespace Varnholt
