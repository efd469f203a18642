// Turns its object steadily, in scaled time.
#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class LoadingSpinner final : public Component {
public:
    float rotationSpeed = 150;  // degrees a second

private:
    void OnUpdate() override { Object().Rotate({0, 0, rotationSpeed * Time::Delta()}); }
};

}  // namespace Varnholt::Framework
