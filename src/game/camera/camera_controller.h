// Moves a perspective camera back along its offset until a level that lies in the x-z plane fits its view.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

// On the camera's object.
class CameraController final : public Component {
public:
    Vec3 offset{0};
    float sideOffset = 0.5f;  // room beside the level, in world units
    float yOffset = 12;       // and above and below it

    void Reposition(Vec3 targetPosition, Vec3 levelSize);
};

}  // namespace Varnholt
