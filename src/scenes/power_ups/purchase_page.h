// The page that sells a power-up. Its coin button is "BuyPowerUp".
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

void BuildPowerUpPurchasePage(SceneObject& canvas);

}  // namespace Varnholt
