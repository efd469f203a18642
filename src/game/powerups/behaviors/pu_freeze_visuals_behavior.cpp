// Fading the frost in and out.
#include "game/powerups/behaviors/pu_freeze_visuals_behavior.h"

#include "engine/ui/image.h"
#include "game/flow/level_controller.h"
#include "game/powerups/pu_behavior.h"
#include "game/powerups/pu_controller.h"
#include "game/powerups/pu_timer.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt {

// Follows the freeze from outside: the Used event starts the sound and the fade in, and the
// completion of the freeze's timer starts the fade out. A change of level scenario fades out as
// well. Both directions share one tween, so a new fade replaces the one under way.
void PUFreezeVisualsBehavior::OnCreate() {
    defaultOverlayColor = overlayImage->GetColor();
    // A level's end cuts the freeze short, and its timer then never completes.
    LevelController::LevelScenarioChanged.Add(this, [this](LevelScenario) { DisableVisuals(); });
}

void PUFreezeVisualsBehavior::OnEnable() {
    PUController::Used.Add(this, &PUFreezeVisualsBehavior::OnPUUsed);
}

void PUFreezeVisualsBehavior::OnDisable() {
    PUController::Used.Remove(this, &PUFreezeVisualsBehavior::OnPUUsed);
}

void PUFreezeVisualsBehavior::OnDestroy() {
    TweenExtensions::KillActive(fadeTweenCase);
}

void PUFreezeVisualsBehavior::OnPUUsed(PUType type) {
    if (type != PUType::FreezeTimer) return;
    // The timer already exists here, because UsePowerUp runs Activate before it raises Used.
    const std::shared_ptr<PUTimer> timer = PUController::GetPowerUpBehavior(type)->GetTimer();
    if (!timer) return;

    if (freezeSound) AudioController::PlaySound(freezeSound);
    EnableVisuals();
    timer->OnCompleted([self = Ref(this)] {
        if (self) self->DisableVisuals();
    });
}

void PUFreezeVisualsBehavior::EnableVisuals() {
    overlayImage->Object().SetActive(true);
    // Starts from clear each time, even if an earlier fade out was still under way.
    overlayImage->SetColor(defaultOverlayColor.WithAlpha(0));
    FadeTo(defaultOverlayColor, fadeInDuration, fadeInEasingType);
}

void PUFreezeVisualsBehavior::DisableVisuals() {
    // The overlay stays active until the fade is over; switching it off at once would cut the
    // frost away.
    FadeTo(defaultOverlayColor.WithAlpha(0), fadeOutDuration, fadeOutEasingType)->OnComplete(this, [this] {
        overlayImage->Object().SetActive(false);
    });
}

TweenCasePtr PUFreezeVisualsBehavior::FadeTo(Color color, float seconds, Ease::Type easing) {
    // Stopped first, so that two fades don't drive the same colour.
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase = GraphicTweenCases::DOColor(*overlayImage, color, seconds)->SetEasing(easing);
    return fadeTweenCase;
}

}  // namespace Varnholt
