/*
 * Copies the settings of a scene object or collider into plain values, and writes them back on
 * request. Each Cache has an Apply that handles the same fields, so a field added to one belongs
 * in the other as well. A snapshot keeps no link to its source and can be applied to another
 * object of the same kind, any number of times. Cache has to come first, since otherwise Apply
 * writes the defaults from the header.
 */
#include "presentation/values/cached_components.h"

#include "engine/physics/collider.h"

namespace Varnholt::Framework::Core {

void CachedTransform::Cache(const SceneObject& target) {
    position = target.Position();
    // Stored as a quaternion and turned back into angles by Apply, so the angles may return as a
    // different triple that means the same rotation.
    rotation = Quaternion::Euler(target.EulerAngles());
    scale = target.LocalScale();
}

void CachedTransform::Apply(SceneObject& target) const {
    target.SetPosition(position);
    target.SetEulerAngles(rotation.EulerAngles());
    target.SetLocalScale(scale);
}

// The anchors are not part of the snapshot; the target of Apply keeps its own.
void CachedRectTransform::Cache(const SceneObject& target) {
    anchoredPosition = target.AnchoredPosition();
    sizeDelta = target.SizeDelta();
    offsetMin = target.OffsetMin();
    offsetMax = target.OffsetMax();
    pivot = target.Pivot();
}

void CachedRectTransform::Apply(SceneObject& target) const {
    // The values overlap, so the order matters: position and size overrule the offsets.
    target.SetPivot(pivot);
    target.SetOffsetMin(offsetMin);
    target.SetOffsetMax(offsetMax);
    target.SetAnchoredPosition(anchoredPosition);
    target.SetSizeDelta(sizeDelta);
}

void CachedBoxCollider::Cache(const BoxCollider& target) {
    isTrigger = target.isTrigger;
    center = target.center;
    size = target.size;
}

void CachedBoxCollider::Apply(BoxCollider& target) const {
    target.isTrigger = isTrigger;
    target.center = center;
    target.size = size;
}

void CachedCapsuleCollider::Cache(const CapsuleCollider& target) {
    isTrigger = target.isTrigger;
    center = target.center;
    radius = target.radius;
    height = target.height;
}

void CachedCapsuleCollider::Apply(CapsuleCollider& target) const {
    target.isTrigger = isTrigger;
    target.center = center;
    target.radius = radius;
    target.height = height;
}

void CachedSphereCollider::Cache(const SphereCollider& target) {
    isTrigger = target.isTrigger;
    center = target.center;
    radius = target.radius;
}

void CachedSphereCollider::Apply(SphereCollider& target) const {
    target.isTrigger = isTrigger;
    target.center = center;
    target.radius = radius;
}

}  // namespace Varnholt::Framework::Core
