/*
 * Plays one effect at a time on a UI element, from single pops to endless loops. PlayEffect is the
 * way in, directly or after a delay: it notes the type, stops what is running and lets Start
 * choose the function. Effects that report their end do so through EffectDone, whose events can
 * chain the next one. Many poses are worked out from the scale and position that Prepare records
 * once, so a replay in mid-motion does not shift them. Sequences come from NewSequence, which
 * keeps the handle that Stop needs.
 */
#include "shell/animation/ui_effects_toolkit.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Varnholt::Framework {
namespace {

using motion::AnchoredMove;
using motion::Axis;
using motion::Channel;
using motion::Ease;
using motion::kForever;
using motion::LoopType;
using motion::Scale;
using motion::Sequence;
using motion::Tween;

constexpr float kSlideDistance = 800;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr Vec3 kSquash{1.1f, 0.9f, 1};
constexpr float kSquashSeconds = 0.1f;
constexpr float kLaunchShare = 0.4f;  // of a bag's bounce; the rest is the fall

// Runs to the target and back without end, so a completion handler on such a tween would not be
// reached.
Tween Swinging(Tween tween) {
    return tween.SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

// Relative, so that a replay in mid-turn still loops without a jump.
void Spin(SceneObject& object, Channel channel, float secondsPerTurn) {
    motion::To(object, channel, {0, 0, 360}, secondsPerTurn).SetRelative().SetEase(Ease::Linear).SetLoops(kForever);
}

}  // namespace

void UIEffectsToolkit::OnCreate() {
    Prepare();
    if (playOnCreate) PlayCurrentEffect();
}

// An element that is switched off can be played before it has been created.
void UIEffectsToolkit::Prepare() {
    if (std::exchange(isPrepared, true)) return;
    if (!target) target = Object();
    if (!targetCanvasGroup) targetCanvasGroup = GetComponent<CanvasGroup>();
    // These are the home pose, so they have to be read before the first effect moves the element.
    initialScale = target->LocalScale();
    initialPos = target->AnchoredPosition();
}

void UIEffectsToolkit::PlayCurrentEffect() {
    if (delayOnCreate != 0) return PlayEffectWithDelay();
    PlayEffect(effectType);
}

void UIEffectsToolkit::PlayEffectWithDelay() {
    // Asking again restarts the wait instead of queueing a second play. The type is read when the
    // call fires, not when it is made.
    delayedPlay.Kill();
    delayedPlay = motion::DelayedCall(
                      delayOnCreate, [this] { PlayEffect(effectType); }, false)
                      .SetOwner(*this);
}

// The type is stored before the object wakes, so a play that starts on creation already uses it. A
// type that moves nothing, such as None, still stops the running effect.
void UIEffectsToolkit::PlayEffect(UIEffectType type) {
    Prepare();
    effectType = type;
    // Waking the object may start a play of its own, which this one replaces.
    if (type == UIEffectType::FallBounce) Object().SetActive(true);
    Stop();
    if (target) Start(type);
}

void UIEffectsToolkit::EffectDone() {
    OnEffectComplete();
    PlayAnotherEffectCallback();
}

// With isChangeAnchorPos, the place where the element stands now becomes its home for later
// effects. Called in mid-slide, it would take a passing position for home.
void UIEffectsToolkit::ActiveCurrentObject(bool isActive, bool isChangeAnchorPos) {
    Prepare();
    Object().SetActive(isActive);
    if (isChangeAnchorPos) initialPos = target->AnchoredPosition();
}

// The pose stays as it is; an effect that needs a definite start sets it itself. Tweens without a
// handle of their own, such as the spin, are reached through the target, and a waiting delayed
// play is dropped so that it cannot interrupt what comes next.
void UIEffectsToolkit::Stop() {
    if (target) motion::Kill(*target);
    if (targetCanvasGroup) motion::Kill(*targetCanvasGroup);
    currentSequence.Kill();
    currentTween.Kill();
    delayedPlay.Kill();
}

// Loops have no EndWithDone here, as they do not finish. The last three types move nothing and
// raise no event.
void UIEffectsToolkit::Start(UIEffectType type) {
    switch (type) {
        case UIEffectType::PopupElastic: return EndWithDone(PopIn());
        case UIEffectType::FallBounce: return FallBounce();
        case UIEffectType::SlideInFromLeft: return SlideInFromLeft();
        case UIEffectType::Shake: return Shake();
        case UIEffectType::PulseGlow: return Pulse(kPulseScale, kPulseSeconds);
        case UIEffectType::FlipReveal: return FlipReveal();
        case UIEffectType::SquashStretch: return SquashStretch();
        case UIEffectType::LeafFallLoop: return StartLeafFall();
        case UIEffectType::HeartBeatLoop: return Beat();
        case UIEffectType::RotateLoop: return Spin(*target, Channel::LocalRotation, rotationSpeed);
        case UIEffectType::RotateAndPumpLoop: return RotateAndPump();
        case UIEffectType::FadeInOutLoop: return FadeLoop();
        case UIEffectType::PumpSequence: return EndWithDone(Pump());
        case UIEffectType::PopupElasticWithPump: return PopInAndPump(false);
        case UIEffectType::PopupElasticWithHeartBeat: return PopInAndPump(true);
        case UIEffectType::LeafWindEffect: return StartWind();
        case UIEffectType::LeafBranchSwayEffect: return Sway();
        case UIEffectType::BouncePop: return BouncePop();
        case UIEffectType::SinWaveMove: return SinWaveMove();
        case UIEffectType::BounceSquashStretch: return BagBounce();
        case UIEffectType::PingPongRotation: return Wobble();
        case UIEffectType::None:
        case UIEffectType::CascadeListReveal:
        case UIEffectType::SinWave: return;
    }
}

// One handle is kept, so a second sequence made while the first still runs would put the first out
// of reach of Stop.
Sequence UIEffectsToolkit::NewSequence() {
    currentSequence = Sequence::Create();
    currentSequence.SetOwner(*this);
    return currentSequence;
}

void UIEffectsToolkit::EndWithDone(Tween tween) {
    tween.SetOwner(*this).OnComplete([this] { EffectDone(); });
}

Tween UIEffectsToolkit::PopIn() {
    target->SetLocalScale(0);
    return Scale(*target, initialScale, duration).SetEase(easeType);
}

// The steps are multiples of initialScale and not of each other: with an initial scale of 2, a
// multiplier of 1.2 gives 2.4 in any step. The element is left at the medium size, which equals
// the initial one only for a multiplier of 1.
Tween UIEffectsToolkit::Pump() {
    return NewSequence()
        .Append(Scale(*target, initialScale * pumpLargeScaleMultiplier, pumpLargeScaleTime))
        .Append(Scale(*target, initialScale * pumpSmallScaleMultiplier, pumpSmallScaleTime).SetEase(Ease::InOutQuad))
        .Append(Scale(*target, initialScale * pumpMediumScaleMultiplier, pumpMediumScaleTime));
}

void UIEffectsToolkit::PopInAndPump(bool thenBeat) {
    const auto finish = [this, thenBeat] {
        // The beat starts first, so that an effect chained to the events replaces it.
        if (thenBeat) Beat();
        EffectDone();
    };
    // The pump is built when the pop has ended, so its scaling does not compete with the pop's.
    // The events wait for the end of the pump.
    PopIn().SetOwner(*this).OnComplete([this, finish] { Pump().OnComplete(finish); });
}

// Half the duration goes each way, so a duration of 1 gives one full beat a second.
void UIEffectsToolkit::Beat() {
    Pulse(pumpScaleMultiplier, duration / 2);
}

// The swing runs between the scale that the element has at the start and initialScale times the
// factor. After a pump, the pump's last size is therefore one end of it.
void UIEffectsToolkit::Pulse(float factor, float seconds) {
    Swinging(Scale(*target, initialScale * factor, seconds));
}

void UIEffectsToolkit::FallBounce() {
    target->SetAnchoredPosition(initialPos + Vec2(0, FallHeight()));
    EndWithDone(NewSequence()
                    .Append(AnchoredMove(*target, initialPos, fallDropTime))
                    .Append(AnchoredMove(*target, initialPos + Vec2(0, fallBounceOffset), fallBounceUpTime))
                    .Append(AnchoredMove(*target, initialPos, fallBounceDownTime).SetEase(Ease::OutCubic)));
}

// The height is counted from initialPos, as FallBounce adds it to that. A start rect takes
// precedence; at y 500, with a home of -100, it gives 600 and so a start at 500.
float UIEffectsToolkit::FallHeight() const {
    if (fallStartRect) return fallStartRect->AnchoredPosition().y - initialPos.y;

    const auto canvas = target->GetComponentInParent<Canvas>();
    if (!fallStartFromScreenTop || !canvas || canvas->Mode() == RenderMode::WorldSpace) return fallStartYOffset;
    // For a canvas 1080 high and an element 200 high with its home at 100, this is 540 - 100 + 200
    // = 640. The fall then starts at 740, one element height above the top edge when the anchor is
    // at the centre.
    return canvas->Object().Size().y / 2 - initialPos.y + target->Size().y;
}

void UIEffectsToolkit::SlideInFromLeft() {
    target->SetAnchoredPosition(initialPos - Vec2(kSlideDistance, 0));
    EndWithDone(AnchoredMove(*target, initialPos, duration).SetEase(easeType));
}

// The interval is counted from the start of a shake, not from its end: 1 second with a shake of
// 0.4 leaves 0.6 of rest. The looping form raises no completion.
void UIEffectsToolkit::Shake() {
    if (!shakeLoop) return EndWithDone(ShakeOnce());
    NewSequence()
        .AppendCallback([this] { ShakeOnce(); })
        .AppendInterval(shakeLoopInterval)
        .SetTarget(*target)
        .SetLoops(kForever);
}

Tween UIEffectsToolkit::ShakeOnce() {
    return motion::Shake(*target, Channel::AnchoredPosition, {shakeStrength, 0}, shakeDuration,
                         {shakeVibrato, shakeRandomness, shakeSnapping, shakeFadeOut});
}

// Only the width opens up, from 0; height and depth keep their initial scale throughout.
void UIEffectsToolkit::FlipReveal() {
    target->SetLocalScale({0, initialScale.y, initialScale.z});
    EndWithDone(motion::To(*target, Channel::Scale, Axis::X, initialScale.x, duration).SetEase(easeType));
}

// The timing is fixed at 0.1 seconds each way and does not follow the duration field.
void UIEffectsToolkit::SquashStretch() {
    EndWithDone(NewSequence()
                    .Append(Scale(*target, initialScale * kSquash, kSquashSeconds))
                    .Append(Scale(*target, initialScale, kSquashSeconds)));
}

void UIEffectsToolkit::RotateAndPump() {
    const Tween pump = Scale(*target, initialScale * pumpScaleMultiplier, kPulseSeconds);
    NewSequence().Append(pump.SetLoops(kForever, LoopType::Yoyo));
    // The turn runs beside the sequence, and Stop reaches it through the target.
    Spin(*target, Channel::Rotation, rotationSpeed);
}

// The fade swings between the alpha that the group has now and maxAlpha, so the two have to differ
// for anything to show. A group added here is kept in the field, where Stop can find it.
void UIEffectsToolkit::FadeLoop() {
    if (!targetCanvasGroup) targetCanvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    Swinging(motion::Fade(*targetCanvasGroup, maxAlpha, duration / 2));
}

// The places are saved before the first pass moves the leaf, since later passes start when it
// already lies at the end.
void UIEffectsToolkit::StartLeafFall() {
    if (useSelfAsFirstStart) savedFirstStartPos = target->AnchoredPosition();
    if (useSelfAsLoopStart) savedLoopStartPos = target->AnchoredPosition();
    LeafFallPass(true);
}

// Each pass starts the next from its completion instead of using a loop, because the first may
// begin elsewhere than the others. Where neither a saved place nor a start rect applies, the leaf
// sets out from where it is.
void UIEffectsToolkit::LeafFallPass(bool isFirst) {
    if (!leafFallEndRect) return;
    if (isFirst ? useSelfAsFirstStart : useSelfAsLoopStart) {
        target->SetAnchoredPosition(isFirst ? savedFirstStartPos : savedLoopStartPos);
    } else if (const auto start = isFirst ? leafFallFirstStartRect : leafFallLoopStartRect) {
        target->SetAnchoredPosition(start->AnchoredPosition());
    }
    motion::Kill(*target);
    NewSequence()
        .Append(AnchoredMove(*target, leafFallEndRect->AnchoredPosition(), leafFallDuration).SetEase(Ease::InOutSine))
        .OnComplete([this] { LeafFallPass(false); });
}

void UIEffectsToolkit::StartWind() {
    Drift();
    Swinging(motion::Rotate(*target, {0, 0, windRotationStrength}, windRotationDuration));
}

// Each step starts where the last one ended, so the steps add up and nothing draws the leaf back
// to initialPos. A random step is at most windDriftRadius long; without the random choice each
// goes to the right, so three steps of 10 end 30 away.
void UIEffectsToolkit::Drift() {
    const Vec2 direction = windDriftRandomize ? Random::InsideUnitCircle() : Vec2(1, 0);
    AnchoredMove(*target, target->AnchoredPosition() + direction * windDriftRadius, windDriftDuration)
        .SetEase(Ease::InOutSine)
        .SetOwner(*this)
        .OnComplete([this] { Drift(); });
}

void UIEffectsToolkit::Sway() {
    target->SetAnchoredPosition(initialPos + Vec2(0, swayYOffset));
    // The swing is one-sided, between home and this distance; the random choice only decides the
    // side.
    const float distance = swayRandomize && Random::Value() < 0.5f ? -swayDistance : swayDistance;
    Swinging(motion::To(*target, Channel::AnchoredPosition, Axis::X, initialPos.x + distance, swayDuration));
}

// Home pose first, so that a replay in mid-air starts from the ground. Joined tweens may differ in
// length, and the next step waits for the longer one. When looping, the completion does not come.
void UIEffectsToolkit::BouncePop() {
    target->SetLocalScale(initialScale);
    target->SetAnchoredPosition(initialPos);
    EndWithDone(
        NewSequence()
            .Append(AnchoredMove(*target, initialPos + Vec2(0, bounceMoveOffset), bounceMoveTime))
            .Join(Scale(*target, initialScale * bounceUpscaleFactor, bounceUpscaleTime))
            .Append(AnchoredMove(*target, initialPos, bounceDownscaleTime).SetEase(Ease::InQuad))
            .Join(Scale(*target, initialScale * bounceDownscaleFactor, bounceDownscaleTime).SetEase(Ease::InQuad))
            .Append(Scale(*target, initialScale, bounceRecoverTime))
            .SetLoops(bounceLoop ? kForever : 1));
}

void UIEffectsToolkit::SinWaveMove() {
    if (!sinWaveStartRect || !sinWaveEndRect) return;
    // Both ends are read once, so moving the rects later does not bend a running path. A trip
    // holds one full wave: the offset is +sinWaveAmplitude at a quarter, 0 halfway,
    // -sinWaveAmplitude at three quarters and 0 again at the end.
    const auto place = [this, from = sinWaveStartRect->AnchoredPosition(),
                        to = sinWaveEndRect->AnchoredPosition()](float t) {
        target->SetAnchoredPosition(Lerp(from, to, t) + Vec2(0, std::sin(2 * kPi * t) * sinWaveAmplitude));
    };
    // The element jumps to the start now instead of waiting for the tween's first update.
    place(0);
    currentTween = motion::Value(0, 1, sinWaveDuration, place)
                       .SetEase(Ease::Linear)
                       .SetLoops(sinWaveLoops, sinWavePingPong ? LoopType::Yoyo : LoopType::Restart)
                       .SetTarget(*target)
                       .SetOwner(*this);
}

// With a bagBounceDuration of 1 the rise takes 0.4 seconds and the fall 0.6; the first squash, the
// pause at the top and the settling come on top. The squash and stretch scales are absolute, not
// multiples of initialScale. The coin events mark the launch and the landing, where the scatter is
// raised before the top coins come down.
void UIEffectsToolkit::BagBounce() {
    target->SetLocalScale(initialScale);
    target->SetAnchoredPosition(initialPos);

    const float launchSeconds = kLaunchShare * bagBounceDuration;
    const float fallSeconds = bagBounceDuration - launchSeconds;
    const auto moveTo = [this](float height, float seconds) {
        return motion::To(*target, Channel::AnchoredPosition, Axis::Y, initialPos.y + height, seconds);
    };
    const Sequence bounce = NewSequence();
    bounce.Append(Scale(*target, bagSquashScale, kSquashSeconds))
        .AppendCallback([this] { onTopCoinsMoveUp(); })
        .Append(Scale(*target, bagStretchScale, launchSeconds).SetEase(bagLaunchEase))
        .Join(moveTo(bagBounceHeight, launchSeconds).SetEase(bagLaunchEase))
        .AppendInterval(apexPause)
        .Append(moveTo(0, fallSeconds).SetEase(bagFallEase))
        .Join(Scale(*target, bagSquashScale, fallSeconds).SetEase(bagFallEase))
        .AppendCallback([this] { onScatterBottomCoins(); })
        .AppendCallback([this] { onTopCoinsMoveDown(); })
        .Append(Scale(*target, initialScale, bagSettleDuration).SetEase(bagSettleEase));

    // A looping bounce raises no completion, even with a finite loopCount. The pause is added
    // before the loops are set, so it belongs to each pass.
    if (!loopEffect) return EndWithDone(bounce);
    bounce.AppendInterval(pauseBetweenLoops).SetLoops(loopCount);
}

void UIEffectsToolkit::Wobble() {
    const auto straighten = [this] {
        target->SetLocalScale(initialScale);
        target->SetLocalEulerAngles(Vec3(0));
    };
    // With angles of -10 and 10, the tilt is 0 at the start, 10 at a quarter turn and -10 at three
    // quarters. The scale is largest at the start and smallest halfway, kept between punchOutScale
    // and punchInScale, so the first must not exceed the second. Turns 0 and 1 give the same pose,
    // so a loop has no seam.
    const auto pose = [this](float turns) {
        const float phase = 2 * kPi * turns;
        const float angle = LerpUnclamped(rotationLeftAngle, rotationRightAngle, (1 + std::sin(phase)) / 2);
        target->SetLocalEulerAngles({0, 0, angle});
        target->SetLocalScale(initialScale * Clamp(1 + punchIntensity * std::cos(phase), punchOutScale, punchInScale));
    };
    straighten();
    currentTween = motion::Value(0, 1, rotationDuration, pose)
                       .SetEase(Ease::Linear)
                       .SetLoops(pingPongLoop ? kForever : 1)
                       .SetTarget(*target)
                       .SetOwner(*this)
                       .OnComplete([this, straighten] {
                           // The last pose is still enlarged, and tilted if the angles are uneven.
                           // Straightening comes before the events, or it would overwrite the
                           // start of a chained effect.
                           straighten();
                           EffectDone();
                       });
}

}  // namespace Varnholt::Framework
