// The states that every power-up has.
#include "game/powerups/pu_behavior.h"

#include "core/timers/gameplay_timer.h"
#include "game/flow/level_controller.h"
#include "game/powerups/pu_settings.h"

namespace Varnholt {

// Keeps the flags that the bar and the controller read. Busy and selected mark the button for
// redrawing, and a selection or a switch also notifies listeners at once.
std::string PUBehavior::GetFloatingMessage() const {
    return settings->FloatingMessage();
}

void PUBehavior::SetIsBusy(bool value) {
    isBusy = value;
    SetDirty();
}

void PUBehavior::SetIsSelected(bool value) {
    isSelected = value;
    SetDirty();
    SelectStateChanged(isSelected);
}

void PUBehavior::SetIsActivated(bool value) {
    isActivated = value;
    // The event carries the selection here too; a listener that wants the switch reads
    // IsActivated.
    SelectStateChanged(isSelected);
}

void PUBehavior::BeginEffect(const std::string& pauseReason) {
    SetIsBusy(true);
    if (GameplayTimer* countdown = LevelController::GameplayTimer()) countdown->Pause(pauseReason);
}

void PUBehavior::EndEffect(const std::string& pauseReason) {
    SetIsBusy(false);
    // Takes the same reason as BeginEffect, so holds under other reasons are left alone.
    if (GameplayTimer* countdown = LevelController::GameplayTimer()) countdown->Resume(pauseReason);
}

}  // namespace Varnholt
