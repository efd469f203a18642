// The popup that sells lives. Its buttons are "RefillLives" and "Close".
#pragma once

#include "economy/lives/ui_add_lives_panel.h"

namespace Varnholt {

// A page: the canvas is the UIController's object.
Ref<UIAddLivesPanel> BuildAddLivesPanel(SceneObject& canvas);

}  // namespace Varnholt
