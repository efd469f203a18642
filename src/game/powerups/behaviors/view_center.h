// Where a power-up's picture goes when it belongs to no arrow.
#pragma once

#include "engine/render/camera.h"
#include "varnholt.h"

namespace Varnholt {

// The point of the board that is in the middle of the screen.
inline Vec3 ViewCenter() {
    return Vec3(Vec2(Camera::Main()->Object().Position()), 0);
}

}  // namespace Varnholt
