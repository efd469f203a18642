// The hammer: once selected, it smashes the next arrow that is pressed, whatever is in that arrow's way.
#pragma once

#include "engine/audio/audio_clip.h"
#include "game/powerups/pu_behavior.h"

namespace engine {
class ParticleSystem;
}

namespace Varnholt {

class Arrow;
class HammerAnimationBehavior;

class PUHammerBehavior final : public PUBehavior {
public:
    static constexpr const char* TIMER_UNIQUE_NAME = "hammer";
    // From the arrow's middle to where the animation and the particles are put, in world units.
    static constexpr Vec3 kStrikeOffset{0, 1.1f, 0};

    Ref<ParticleSystem> hitParticle;
    Ref<HammerAnimationBehavior> hammerAnimation;
    AudioClip hammerHitSound;  // optional

    void Init() override;
    bool Activate() override { return true; }
    bool ApplyToElement(Ref<IClickableObject> clickable, Vec3 clickPosition) override;
    bool IsSelectable() const override { return true; }

private:
    void OnBlowLanded(Ref<Arrow> arrow, Vec3 position, bool wasLevelComplete);
};

}  // namespace Varnholt
