// The cartoon of the no-ads offer: a television drops in and bounces, the no-ads sign flies into it, and it breaks.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace Varnholt::Framework {

class NoAdsCollisionSequence final : public Component {
public:
    Ref<SceneObject> tvTransform;
    Ref<Image> tvImage;
    Sprite tvNormalSprite;
    Sprite tvBrokenSprite;
    Ref<SceneObject> noAdsIconTransform;  // anchored like the television
    Ref<Image> noAdsIconImage;

    // These are optional.
    Template<> impactParticlesTemplate;
    Ref<Image> impactFlashImage;
    Ref<AudioSource> audioSource;
    AudioClip tvLandSoundClip;
    AudioClip impactSoundClip;
    AudioClip tvBreakSoundClip;

    // Anchored positions, and seconds.
    float tvDropStartY = 1200;
    float tvDropDuration = 0.55f;
    float tvBounceHeight = 60;
    float tvBounceDuration = 0.22f;
    Vec2 iconOffscreenPosition{900, 300};
    float tvAppearFadeDuration = 0.15f;
    float iconEnterDuration = 0.7f;
    float iconMoveToDuration = 0.45f;
    float postImpactDelay = 0.15f;
    float tvBreakDuration = 0.3f;
    float exitDelay = 1.2f;  // for an owner that moves on by itself after the end

    // Plays from the beginning. The page calls this as it opens; nothing plays before.
    void Restart();

private:
    void OnDestroy() override { _mainSequence.Kill(); }

    void InitializePositions();
    void PlaySequence();
    void AppendDrop();
    void AppendDash();
    void AppendBreak();

    void OnTvLand();
    void OnTvBounce();
    void OnImpact();
    void SwapToBrokenSprite();
    void Flash();
    void PlaySound(const AudioClip& clip, float volume);
    void SpawnParticles(Vec3 position, float lifetime);

    Vec2 _iconRestPosition{300, 200};  // where the sign pauses before its dash
    Vec2 _tvRestPosition{0};
    Vec2 _tvDropStartPosition{0};
    motion::Sequence _mainSequence;
    bool hasRestPosition = false;
};

}  // namespace Varnholt::Framework
