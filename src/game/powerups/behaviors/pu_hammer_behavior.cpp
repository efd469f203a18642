// The swing and the blow.
#include "game/powerups/behaviors/pu_hammer_behavior.h"

#include "engine/particles/particle_system.h"
#include "game/arrow/arrow.h"
#include "game/arrow/collider_click_forwarder.h"
#include "game/arrow/line_renderer_2d_arrow.h"
#include "game/board/grid_manager.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/level/level_representation.h"
#include "game/powerups/behaviors/one_shot_animation.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {
namespace {

// Turns a press on an arrow, direct or through a forwarder, into a blow in two stages.
// ApplyToElement clears the arrow from the level at once and starts the swing; OnBlowLanded,
// called as the clip ends, shows the hit, removes the arrow and lets play go on. The power-up is
// busy in between, so it can't be selected for a second swing, whose callback the animation would
// drop.
Ref<LineRenderer2DArrow> BodyOf(const Ref<IClickableObject>& clickable) {
    const auto forwarder = clickable.As<ColliderClickForwarder>();
    return forwarder ? forwarder->Target().As<LineRenderer2DArrow>() : clickable.As<LineRenderer2DArrow>();
}

}  // namespace

void PUHammerBehavior::Init() {
    hammerAnimation->Init();
}

bool PUHammerBehavior::ApplyToElement(Ref<IClickableObject> clickable, Vec3 /*clickPosition*/) {
    const Ref<LineRenderer2DArrow> body = BodyOf(clickable);
    const Ref<Arrow> arrow = body ? body->Object().GetComponentInParent<Arrow>() : nullptr;
    // A press on something else, or on an arrow that has left, answers false before anything is
    // changed, so no charge is spent.
    if (!arrow || arrow->HasLeft()) return false;

    BeginEffect(TIMER_UNIQUE_NAME);
    arrow->CompleteActiveMovements();  // so that the hammer aims at where it rests
    // With the object at (2, 3, 0) and its bounds centred on (0, 1, 0), the blow lands at (2, 5.1,
    // 0).
    const Vec3 position = body->Object().Position() + body->GetLineRendererBounds().center + kStrikeOffset;
    body->OnArrowCollected();
    const bool wasLevelComplete = LevelController::LevelRepresentation()->AllArrowComplete();
    // Cleared now, and so saved with the hammer's charge: a game that ends during the swing keeps both or neither.
    arrow->OnArrowComplete(/*popDots=*/false);
    hammerAnimation->PlayHitAnimation(position, [=, this] { OnBlowLanded(arrow, position, wasLevelComplete); });
    return true;
}

void PUHammerBehavior::OnBlowLanded(Ref<Arrow> arrow, Vec3 position, bool wasLevelComplete) {
    hitParticle->Object().SetActive(true);
    hitParticle->Object().SetPosition(position);
    hitParticle->Play();

    // The arrow may be gone by now. The effect must still be ended, or the hammer would stay busy
    // and the countdown held.
    if (arrow) {
        // Needs the tail and the resting body, so it comes before Cleanup.
        GridManager::Instance()->AnimateGridDotsSequentially(arrow->TailPosition(), arrow->RestingBody());
        arrow->Cleanup();
    }
    EndEffect(TIMER_UNIQUE_NAME);
    if (wasLevelComplete) GameController::GameComplete();

    AudioController::PlaySound(AudioController::AudioClips().blockDestroy);
    if (hammerHitSound) AudioController::PlaySound(hammerHitSound);
}

}  // namespace Varnholt
