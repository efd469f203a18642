/*
 * Integrates a body's motion once per fixed step, taking velocity first and then position from the
 * new velocity.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/time.h"

namespace engine {

void RigidBody::OnFixedUpdate() {
    // Emptied before the kinematic test, so that forces don't pile up meanwhile.
    const Vec3 force = std::exchange(pendingForce, {});
    if (isKinematic) return;

    const float step = Time::Delta();
    velocity += (force / mass + (useGravity ? kGravity : Vec3(0))) * step;
    Object().SetPosition(Object().Position() + velocity * step);
    if (angularVelocity != Vec3(0)) Object().Rotate(angularVelocity * (kRadToDeg * step));
}

}  // namespace engine
