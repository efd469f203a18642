// The way every popup of the game comes and goes.
#pragma once

#include "shell/animation/popup_animator.h"

namespace Varnholt::kit {

// Makes the card pop in and shrink away, in unscaled time, since popups pause the game. Only its scale changes:
// hiding the rest of the panel is left to the panel.
Ref<PopupAnimator> PopupMotion(SceneObject& card);
// The same entrance, played whenever the card's object comes on: for a screen that is simply switched on and off.
void PopInWhenShown(SceneObject& card);

}  // namespace Varnholt::kit
