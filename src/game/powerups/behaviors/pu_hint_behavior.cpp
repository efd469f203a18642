// Finding the arrow and making it blink.
#include "game/powerups/behaviors/pu_hint_behavior.h"

#include "game/arrow/arrow.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/level/level_representation.h"

namespace Varnholt {

bool PUHintBehavior::Activate() {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    if (!level) return false;

    SetIsBusy(true);
    if (const Ref<Arrow> arrow = level->FindHintArrow()) arrow->ShowHint();
    if (level->AllArrowComplete()) GameController::GameComplete();
    SetIsBusy(false);
    return true;
}

}  // namespace Varnholt
