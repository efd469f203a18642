// Showing and hiding around the clip.
#include "game/powerups/behaviors/one_shot_animation.h"

#include "engine/animation/animator.h"

namespace Varnholt {

// Keeps the object active just while a clip runs. A Play in that time is dropped together with its
// callback, and End makes room for the next.
void OneShotAnimation::Init() {
    animator = GetComponent<Animator>();
    isPlaying = false;
    Object().SetActive(false);
}

void OneShotAnimation::Play(std::string_view clip, Vec3 position, SimpleCallback onCompleted) {
    if (std::exchange(isPlaying, true)) return;
    onCompletedCallback = std::move(onCompleted);
    Object().SetActive(true);
    Object().SetPosition(position);
    animator->Play(clip);
}

void OneShotAnimation::End() {
    Object().SetActive(false);
    isPlaying = false;
    // Taken out first, so a callback that calls Play again keeps the new one.
    if (const SimpleCallback callback = std::exchange(onCompletedCallback, nullptr)) callback();
}

}  // namespace Varnholt
