// Finding the arrow and making it blink.
#include "game/powerups/behaviors/pu_hint_behavior.h"

#include "game/arrow/arrow.h"
#include "game/arrow/line_renderer_blink.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/level/level_representation.h"

namespace Varnholt {

namespace {

bool IsBlinking(const Arrow& arrow) {
    const Ref<LineRendererBlink> blink = arrow.Object().GetComponentInChildren<LineRendererBlink>();
    return blink && blink->IsBlinking();
}

}  // namespace

bool PUHintBehavior::Activate() {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    if (!level) return false;

    SetIsBusy(true);
    // The arrow that would be shown may already be blinking, or the last one may have been tapped: nothing to show.
    const Ref<Arrow> arrow = level->FindHintArrow();
    const bool isShown = arrow && !IsBlinking(*arrow);
    if (isShown) arrow->ShowHint();
    if (level->AllArrowComplete()) GameController::GameComplete();
    SetIsBusy(false);
    return isShown;
}

}  // namespace Varnholt
