// The pull and its picture.
#include "game/powerups/behaviors/pu_magnet_behavior.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/arrow/arrow.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/level/level_representation.h"
#include "game/powerups/behaviors/view_center.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {

// Pulls a batch of arrows within one call, while the picture runs on by itself. Activate starts
// the picture, collects the batch and asks the picture to stop; a routine then waits for the
// appearing clip before triggering the disappearance, and the last clip event switches the object
// off.
void MagnetVisualsBehavior::Init() {
    animator = GetComponent<Animator>();
    Object().SetActive(false);
}

void MagnetVisualsBehavior::PlayAnimation(Vec3 position) {
    // A Disappear still waiting from the last use would otherwise send this new picture away.
    StopAllRoutines();
    Object().SetActive(true);
    Object().SetPosition(position);
    animator->Play("Appear");
}

void MagnetVisualsBehavior::StopAnimation() {
    if (Object().ActiveInHierarchy()) StartRoutine(Disappear());
}

Routine MagnetVisualsBehavior::Disappear() {
    while (animator->IsPlaying()) co_await NextFrame();
    magnetParticleSystem->Stop();
    animator->SetTrigger("Disappear");
}

void MagnetVisualsBehavior::ActivateParticle() {
    magnetParticleSystem->Play();
}

void MagnetVisualsBehavior::OnDisappeared() {
    animator->Play("Default");
    Object().SetActive(false);
}

bool PUMagnetBehavior::Activate() {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    if (!level) return false;

    BeginEffect(TIMER_UNIQUE_NAME);
    magnetVisuals->PlayAnimation(ViewCenter());
    const std::vector<Ref<Arrow>> batch = level->ElementForMagnet(kBatchSize);
    for (const Ref<Arrow>& arrow : batch) {
        arrow->OnArrowCollected();
        if (magnetEffectSound) AudioController::PlaySound(magnetEffectSound);
    }
    magnetVisuals->StopAnimation();
    // Busy and the countdown's hold end before the win is reported, and before the picture has
    // gone.
    EndEffect(TIMER_UNIQUE_NAME);

    // An empty batch doesn't report a win, even when the level has no arrows left.
    if (!batch.empty() && level->AllArrowComplete()) GameController::GameComplete();
    return true;
}

}  // namespace Varnholt
