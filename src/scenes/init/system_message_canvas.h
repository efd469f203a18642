// The look of the game-wide notice and of its waiting panel.
#pragma once

#include "core/startup/system_message.h"

namespace Varnholt {

Ref<SystemMessage> BuildSystemMessage(SceneObject& parent);

}  // namespace Varnholt
