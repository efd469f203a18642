// A body in free flight: forces and gravity move its object on the fixed step. It collides with nothing.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class RigidBody final : public Component {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    // Acts for the next fixed step.
    void AddForce(Vec3 force) { pendingForce += force; }

    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;  // left to be moved by hand
    Vec3 velocity;
    Vec3 angularVelocity;  // radians a second

private:
    void OnFixedUpdate() override;

    Vec3 pendingForce;
};

}  // namespace engine
