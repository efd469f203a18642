#include "scenes/kit/press_feedback.h"

#include "engine/motion/tweens.h"
#include "engine/ui/selectable.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt::kit {

void PressFeedback::OnPointerClick(const PointerEvent&) {
    if (!tookPress) return;
    // Later in this frame, when the control's own listeners have had their turn.
    motion::DelayedCall(0, [] {
        // The loading screen's retry button is pressed before there are any sounds.
        if (!AudioController::AudioClips().buttonSound) return;
        if (!AudioController::PlayedSoundThisFrame()) AudioController::PlayButtonSound();
    });
}

void PressFeedback::OnPointerDown(const PointerEvent&) {
    tookPress = GetComponent<Selectable>()->IsInteractable();
    if (!tookPress) return;
    motion::Kill(*body);
    motion::Scale(*body, 0.93f, 0.06f).SetUnscaled();
}

void PressFeedback::OnPointerUp(const PointerEvent&) {
    motion::Kill(*body);
    // A scene change kills every tween; the body must not stay sunk behind the transition.
    motion::Scale(*body, 1, 0.22f).SetEase(motion::Ease::OutBack, 3).SetUnscaled().OnKill([sunk = body] {
        sunk->SetLocalScale(1);
    });
}

void PressFeedback::OnDisable() {
    motion::Kill(*body);
    body->SetLocalScale(1);
}

}  // namespace Varnholt::kit
