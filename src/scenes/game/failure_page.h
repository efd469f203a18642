// The page after a failure. Its buttons are "ReviveCoins", "ReviveVideo" and "Close".
#pragma once

#include "game/screens/ui_game_over.h"

namespace Varnholt {

Ref<UIGameOver> BuildFailurePage(SceneObject& canvas, GameConditionType condition);

}  // namespace Varnholt
