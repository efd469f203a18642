// The look of the developer's screen for the advertising facade, as a Template.
#pragma once

#include "services/ads/providers/ads_manager_example_script.h"

namespace Varnholt {

Ref<AdsManagerExampleScript> BuildAdsExampleScreen(SceneObject* parent);

}  // namespace Varnholt
