// What the payment screens stand on: the module's settings, both clients and the waiting overlay.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

void BuildPaymentModule(SceneObject& parent);

}  // namespace Varnholt
