// The page after a win. Its button is "Next".
#pragma once

#include "game/screens/ui_complete.h"

namespace Varnholt {

Ref<UIComplete> BuildCompletePage(SceneObject& canvas);

}  // namespace Varnholt
