// The look of the developer's screen for the product list, as a Template.
#pragma once

#include "payments/buttons/iap_example_script.h"

namespace Varnholt {

Ref<IAPExampleScript> BuildIAPExampleScreen(SceneObject* parent);

}  // namespace Varnholt
