// The magnet: pulls several arrows off the board at once, whatever is in their way.
#pragma once

#include "engine/audio/audio_clip.h"
#include "game/powerups/pu_behavior.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Varnholt {

// The magnet's picture. Its Animator has the clips "Default" and "Appear" and the trigger "Disappear".
class MagnetVisualsBehavior final : public Component {
public:
    Ref<ParticleSystem> magnetParticleSystem;

    // Switches the object off.
    void Init();
    void PlayAnimation(Vec3 position);
    // The pull takes no time, so the picture is left to finish appearing first.
    void StopAnimation();

    // The clips call these two.
    void ActivateParticle();
    void OnDisappeared();

private:
    Routine Disappear();

    Ref<Animator> animator;
};

class PUMagnetBehavior final : public PUBehavior {
public:
    static constexpr const char* TIMER_UNIQUE_NAME = "magnet";
    static constexpr int kBatchSize = 5;

    Ref<MagnetVisualsBehavior> magnetVisuals;
    AudioClip magnetEffectSound;  // optional; played for each arrow

    void Init() override { magnetVisuals->Init(); }
    bool Activate() override;
};

}  // namespace Varnholt
