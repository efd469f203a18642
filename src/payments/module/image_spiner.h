// Turns its object without end.
#pragma once

#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/component.h"

class ImageSpiner final : public engine::Component {
public:
    float speed = -200;  // degrees a second; below 0 is clockwise

private:
    void OnUpdate() override {
        engine::Vec3 angles = Object().LocalEulerAngles();
        angles.z = std::fmod(angles.z + speed * engine::Time::Delta(), 360.f);
        Object().SetLocalEulerAngles(angles);
    }
};
