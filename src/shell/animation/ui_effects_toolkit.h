// Gives one UI element an entrance, an attention loop or a flourish, one at a time and in scaled time.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class CanvasGroup;
}

namespace Varnholt::Framework {

enum class UIEffectType {
    None,
    PopupElastic,
    FallBounce,
    SlideInFromLeft,
    Shake,
    PulseGlow,
    FlipReveal,
    SquashStretch,
    CascadeListReveal,  // no motion
    LeafFallLoop,
    HeartBeatLoop,
    RotateLoop,
    RotateAndPumpLoop,
    FadeInOutLoop,
    PumpSequence,
    PopupElasticWithPump,
    PopupElasticWithHeartBeat,
    LeafWindEffect,
    LeafBranchSwayEffect,
    BouncePop,
    SinWave,  // no motion
    SinWaveMove,
    BounceSquashStretch,
    PingPongRotation,
};

// Times are seconds and angles degrees. No effect reads minAlpha, punchDuration or the wing values.
class UIEffectsToolkit final : public Component {
public:
    UIEffectType effectType = UIEffectType::None;
    Ref<SceneObject> target;  // the object itself when left empty
    float duration = 0.5f;
    motion::Ease easeType = motion::Ease::OutBack;
    bool playOnCreate = false;
    float delayOnCreate = 0;  // also before each PlayCurrentEffect
    // Raised in this order when an effect ends; loops never do.
    Event<> OnEffectComplete;
    Event<> PlayAnotherEffectCallback;
    float rotationSpeed = 30;  // seconds to a full turn
    Ref<CanvasGroup> targetCanvasGroup;
    float minAlpha = 0;
    float maxAlpha = 1;  // the fade loop runs between the present alpha and this
    float pumpScaleMultiplier = 1.2f;

    // FallBounce starts from the rectangle if there is one, else from the screen's top if asked, else the offset.
    bool fallStartFromScreenTop = false;
    Ref<SceneObject> fallStartRect;
    float fallStartYOffset = 800;
    float fallDropTime = 0.7f;
    float fallBounceOffset = 25;
    float fallBounceUpTime = 0.3f;
    float fallBounceDownTime = 0.3f;

    float pumpLargeScaleMultiplier = 1.3f;
    float pumpLargeScaleTime = 0.3f;
    float pumpSmallScaleMultiplier = 0.8f;
    float pumpSmallScaleTime = 0.3f;
    float pumpMediumScaleMultiplier = 1.1f;  // where the element stays
    float pumpMediumScaleTime = 0.3f;

    bool useSelfAsFirstStart = false;
    bool useSelfAsLoopStart = false;
    Ref<SceneObject> leafFallFirstStartRect;
    Ref<SceneObject> leafFallLoopStartRect;
    Ref<SceneObject> leafFallEndRect;
    float leafFallDuration = 3;

    float shakeDuration = 0.5f;
    Vec2 shakeStrength{20, 0};
    int shakeVibrato = 10;
    float shakeRandomness = 90;
    bool shakeSnapping = false;
    bool shakeFadeOut = true;
    bool shakeLoop = false;
    float shakeLoopInterval = 1;  // from the start of one shake to the start of the next

    float wingSwayDistance = 100;
    float wingSwayDuration = 1.5f;
    float wingRotationAngle = 10;
    float wingRotationDuration = 1.2f;

    float windDriftRadius = 200;
    float windDriftDuration = 4;
    bool windDriftRandomize = true;
    float windRotationStrength = 30;
    float windRotationDuration = 2;

    bool swayRandomize = false;
    float swayDistance = 80;
    float swayDuration = 1.5f;
    float swayYOffset = 0;

    bool bounceLoop = false;
    float bounceMoveOffset = 120;
    float bounceMoveTime = 0.2f;
    float bounceUpscaleFactor = 1.25f;
    float bounceUpscaleTime = 0.2f;
    float bounceDownscaleFactor = 0.85f;
    float bounceDownscaleTime = 0.13f;
    float bounceRecoverTime = 0.15f;

    Ref<SceneObject> sinWaveStartRect;
    Ref<SceneObject> sinWaveEndRect;
    float sinWaveDuration = 3;
    float sinWaveAmplitude = 50;
    int sinWaveLoops = motion::kForever;
    bool sinWavePingPong = true;

    // BounceSquashStretch. The two scales are absolute.
    Vec3 bagSquashScale{0.85f, 1.15f, 1};
    Vec3 bagStretchScale{1.15f, 0.85f, 1};
    float bagBounceHeight = 120;
    float bagBounceDuration = 0.4f;
    float apexPause = 0.1f;
    float bagSettleDuration = 0.15f;
    bool loopEffect = false;
    int loopCount = motion::kForever;
    float pauseBetweenLoops = 0.5f;
    motion::Ease bagLaunchEase = motion::Ease::OutQuad;
    motion::Ease bagFallEase = motion::Ease::InQuad;
    motion::Ease bagSettleEase = motion::Ease::OutQuad;
    Event<> onTopCoinsMoveUp;
    Event<> onScatterBottomCoins;
    Event<> onTopCoinsMoveDown;

    float rotationLeftAngle = -15;
    float rotationRightAngle = 15;
    float rotationDuration = 0.8f;
    bool pingPongLoop = true;  // off, it swings once and ends
    float punchInScale = 1.1f;
    float punchOutScale = 0.95f;
    float punchDuration = 0.2f;
    float punchIntensity = 0.3f;

    void PlayCurrentEffect();
    void PlayEffectWithDelay();
    // Stops whatever is running or waiting, where it is, and every other tween on the element.
    void PlayEffect(UIEffectType type);
    void EffectDone();
    // With isChangeAnchorPos, the element's present position becomes its resting place.
    void ActiveCurrentObject(bool isActive, bool isChangeAnchorPos);

private:
    void OnCreate() override;

    void Prepare();
    void Stop();
    void Start(UIEffectType type);
    motion::Sequence NewSequence();
    void EndWithDone(motion::Tween tween);

    motion::Tween PopIn();
    motion::Tween Pump();
    void PopInAndPump(bool thenBeat);
    void Beat();
    void Pulse(float factor, float seconds);
    void FallBounce();
    float FallHeight() const;
    void SlideInFromLeft();
    void Shake();
    motion::Tween ShakeOnce();
    void FlipReveal();
    void SquashStretch();
    void RotateAndPump();
    void FadeLoop();
    void StartLeafFall();
    void LeafFallPass(bool isFirst);
    void StartWind();
    void Drift();
    void Sway();
    void BouncePop();
    void SinWaveMove();
    void BagBounce();
    void Wobble();

    bool isPrepared = false;
    Vec3 initialScale{1};
    Vec2 initialPos{0};
    Vec2 savedFirstStartPos{0};
    Vec2 savedLoopStartPos{0};
    motion::Sequence currentSequence;
    motion::Tween currentTween;
    motion::Tween delayedPlay;
};

}  // namespace Varnholt::Framework
