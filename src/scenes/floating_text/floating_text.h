// The floating labels that the menu and the game scene offer.
#pragma once

#include <string_view>

#include "presentation/effects/floating/floating_text_controller.h"

namespace Varnholt {

// A word or amount that pops up in the world and drifts upward.
inline constexpr std::string_view kRisingText = "Floating";

// Adds the controller with its kinds. The scene's controller calls its Init.
Ref<FloatingTextController> BuildFloatingText(SceneObject& host);

}  // namespace Varnholt
