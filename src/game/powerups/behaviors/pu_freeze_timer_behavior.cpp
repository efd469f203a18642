// Freezing and thawing.
#include "game/powerups/behaviors/pu_freeze_timer_behavior.h"

#include "game/powerups/behaviors/one_shot_animation.h"
#include "game/powerups/behaviors/view_center.h"
#include "game/powerups/pu_settings.h"
#include "game/powerups/pu_timer.h"
#include "game/screens/timer_visualiser.h"
#include "game/screens/ui_game.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt {

// Holds the countdown from Activate until Thaw, which runs when the timer completes or when
// ResetBehavior cuts it short. The shared timer marks a running freeze: GetTimer hands it to
// others, and Thaw drops it before releasing the countdown.
void PUFreezeTimerBehavior::Init() {
    timerSettings = &dynamic_cast<const PUFreezeTimerSettings&>(Settings());
    timer.reset();
    timerVisualiser = UIController::GetPage<UIGame>()->GameplayTimer();
    freezeAnimation->Init();
}

bool PUFreezeTimerBehavior::Activate() {
    BeginEffect(TIMER_UNIQUE_NAME);
    timer = std::make_shared<PUTimer>(timerSettings->TimeFreezeDuration(), [self = Ref(this)] {
        if (self) self->Thaw();
    });
    freezeAnimation->PlayAnimation(ViewCenter(), {});
    return true;
}

void PUFreezeTimerBehavior::OnTimerTick() {
    // A State of 0.25 draws 0.75 of the bar; without a timer it draws 0.
    ShowFreezeLeft(timer ? 1 - timer->State() : 0);
}

// The countdown is released here too: a revive carries a failed level on.
void PUFreezeTimerBehavior::ResetBehavior() {
    // Disabled while the pointer is still held, since Thaw drops it.
    if (timer) timer->Disable();
    Thaw();
}

void PUFreezeTimerBehavior::Thaw() {
    timer.reset();
    EndEffect(TIMER_UNIQUE_NAME);
}

void PUFreezeTimerBehavior::ShowFreezeLeft(float fraction) {
    if (timerVisualiser) timerVisualiser->SetFreezeFillAmount(fraction);
}

}  // namespace Varnholt
