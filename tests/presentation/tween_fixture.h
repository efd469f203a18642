// An application with a tween runner and nothing else.
#pragma once

#include <gmock/gmock.h>

#include "presentation/tween/tween.h"
#include "support/test_app.h"

namespace Varnholt {

class WithTweens : public testing::Test {
protected:
    WithTweens() { SceneObject::Create("Tweens").AddComponent<Tween>()->Init(100, 30, 0); }

    // Frames of a length that floats hold exactly.
    void Eighths(int count) {
        for (int i = 0; i < count; ++i) app.Frame(0.125);
    }

    test::TestApp app;
};

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, Vec3(x, y, z)) < 0.01f;
}

}  // namespace Varnholt
