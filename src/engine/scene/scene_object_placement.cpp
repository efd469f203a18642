// The geometry of SceneObject. World placement is worked out on demand and kept until something above it changes.
#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Few parents are turned, and one that isn't needs no inverse matrix.
Vec3 Untransform(const Affine& space, Vec3 point) {
    const bool isUpright =
        space.x.y == 0 && space.x.z == 0 && space.y.x == 0 && space.y.z == 0 && space.z.x == 0 && space.z.y == 0;
    const Vec3 scale(space.x.x, space.y.y, space.z.z);
    // A zero, infinite or NaN scale makes the product not normal, and the general inverse takes
    // over. With origin 10 and scale 2, point 14 becomes 2.
    if (isUpright && std::isnormal(scale.x * scale.y * scale.z)) return (point - space.origin) * (1.f / scale);
    return space.Inverse().Point(point);
}

}  // namespace

void SceneObject::Invalidate() {
    // Stopping here counts on a stale object having only stale descendants; otherwise a child
    // below would keep its old matrix.
    if (isStale) return;
    isStale = true;
    for (SceneObject* child : children) child->Invalidate();
}

void SceneObject::Place() const {
    const Affine local = Affine::From(LocalPosition(), eulerAngles, scale);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    size = parent ? parent->Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
    ++placementVersion;
    isStale = false;
}

Vec2 SceneObject::AnchorPoint() const {
    if (!parent) return Vec2(0);
    // Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, both anchors at 1
    // give 200 * (1 - 0.5) = 100.
    return parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

Vec3 SceneObject::LocalPosition() const {
    return offset + Vec3(AnchorPoint(), 0);
}
void SceneObject::SetLocalPosition(Vec3 value) {
    Change(offset, value - Vec3(AnchorPoint(), 0));
}
void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? Untransform(parent->LocalToWorld(), value) : value);
}

Affine SceneObject::WorldRotation() const {
    const Affine own = Affine::From({}, eulerAngles);
    return parent ? parent->WorldRotation() * own : own;
}

Vec3 SceneObject::EulerAngles() const {
    return WorldRotation().EulerAngles();
}

void SceneObject::SetEulerAngles(Vec3 value) {
    const Affine inherited = parent ? parent->WorldRotation() : Affine{};
    // Without an inherited turn the angles are stored as given; a trip through a matrix can return
    // other angles for the same rotation.
    SetLocalEulerAngles(inherited == Affine{} ? value : (inherited.Inverse() * Affine::From({}, value)).EulerAngles());
}

void SceneObject::Rotate(Vec3 degrees) {
    // Multiplied on the right, the new turn is about the object's own axes.
    SetLocalEulerAngles((Affine::From({}, eulerAngles) * Affine::From({}, degrees)).EulerAngles());
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Reads the sizeDelta set just above, so the order matters. Offsets of 10 and -10 give a
    // sizeDelta of -20 and, with pivot 0.5, position 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void SceneObject::Stretch(float inset) {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(inset), Vec2(-inset));
}

void SceneObject::SetSize(Vec2 value) {
    // The size sum in Place, solved for sizeDelta: a width of 150 with anchors 0 and 1 in a parent
    // 200 wide stores -50.
    SetSizeDelta(parent ? value - parent->Size() * (anchorMax - anchorMin) : value);
}

Rect SceneObject::WorldRect() const {
    const Rect local = LocalRect();
    const Affine& world = LocalToWorld();
    // The upright box around the turned one: a rect of 100 by 50 turned by a quarter has an extent
    // of 50 by 100.
    const Vec2 extent = glm::abs(Vec2(world.x) * local.size.x) + glm::abs(Vec2(world.y) * local.size.y);
    return {Vec2(world.Point(Vec3(local.Center(), 0))) - extent * 0.5f, extent};
}

}  // namespace engine
