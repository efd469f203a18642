/*
 * Builds one tween sequence at each restart and lets it drive the whole cartoon; callbacks placed
 * between the tweens fire the sounds, shakes, particles and the sprite swap at the matching
 * moments. Positions are reset first, because the appended steps aim at the rest position read
 * there. Drop, dash and break are appended in that order, each starting where the one before ends.
 * The camera shakes and the impact flash are tweens of their own that run beside the sequence.
 */
#include "shell/offers/no_ads_collision_sequence.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt::Framework {
namespace {

using motion::Axis;
using motion::Channel;
using Curve = motion::Ease;

// Alpha starts at zero, and Flash raises it and lowers it again.
constexpr Color kFlashColor{1, 0.9f, 0.2f, 0};
constexpr float kSecondBounceHeight = 0.35f;  // as shares of the first
constexpr float kSecondBounceDuration = 0.7f;

motion::Tween MoveY(SceneObject& object, float y, float duration, Curve curve) {
    return motion::To(object, Channel::AnchoredPosition, Axis::Y, y, duration).SetEase(curve);
}

motion::Tween Squeeze(SceneObject& object, Axis axis, float scale, float duration) {
    return motion::To(object, Channel::Scale, axis, scale, duration).SetEase(Curve::OutSine);
}

// Plays the tween forward and then in reverse, which takes twice its duration. Callers that want
// it to fit inside a move therefore pass half the length of that move.
motion::Tween AndBack(motion::Tween tween) {
    return tween.SetLoops(2, motion::LoopType::Yoyo);
}

void ShakeCamera(float duration, Vec2 strength, int vibrato, float randomness) {
    if (const Ref<Camera> camera = Camera::Main()) {
        motion::Shake(camera->Object(), Channel::LocalPosition, Vec3(strength, 0), duration, {vibrato, randomness});
    }
}

}  // namespace

void NoAdsCollisionSequence::Restart() {
    InitializePositions();
    PlaySequence();
}

void NoAdsCollisionSequence::InitializePositions() {
    // Read once: a run that is cut short leaves the television in mid-air.
    if (!std::exchange(hasRestPosition, true)) _tvRestPosition = tvTransform->AnchoredPosition();
    // Straight above the rest position, so the drop has to animate Y alone.
    _tvDropStartPosition = {_tvRestPosition.x, tvDropStartY};
    tvTransform->SetAnchoredPosition(_tvDropStartPosition);
    tvTransform->SetLocalScale(1);
    // Invisible at first, since the drop opens by fading the television in.
    tvImage->SetColor(Color::White.WithAlpha(0));
    // The run before this one may have ended with the broken sprite, so the normal one is put
    // back.
    tvImage->SetSprite(tvNormalSprite);

    noAdsIconTransform->SetAnchoredPosition(iconOffscreenPosition);
    noAdsIconTransform->SetLocalScale(1);
    // Brings back the alpha that the end of a run fades to zero.
    noAdsIconImage->SetColor(Color::White);

    if (!impactFlashImage) return;
    impactFlashImage->Object().SetLocalScale(0);
    impactFlashImage->SetColor(kFlashColor);
}

void NoAdsCollisionSequence::PlaySequence() {
    // An earlier run must stop before a new one is built, or both would move the same objects and
    // fire their callbacks.
    _mainSequence.Kill();
    _mainSequence = motion::Sequence::Create();
    AppendDrop();
    AppendDash();
    AppendBreak();
    _mainSequence.SetOwner(*this).OnComplete([] { Log::Info("Sequence complete!"); });
}

void NoAdsCollisionSequence::AppendDrop() {
    SceneObject& tv = *tvTransform;
    const float floor = _tvRestPosition.y;
    // With the defaults the second bounce rises 60 * 0.35 = 21 and takes 0.22 * 0.7 = 0.154
    // seconds each way.
    const float secondBounce = tvBounceDuration * kSecondBounceDuration;
    // Join runs a tween alongside the one appended before it. The stretch to 0.92 by 1.08 thus
    // goes out and back within the first rise: 0.11 + 0.11 = 0.22 seconds by default. OnTvLand and
    // OnTvBounce sit right after the falls that they belong to.
    _mainSequence.Append(motion::Fade(*tvImage, 1, tvAppearFadeDuration).SetEase(Curve::OutQuad))
        .Append(MoveY(tv, floor, tvDropDuration, Curve::InQuart))
        .AppendCallback([this] { OnTvLand(); })
        .Append(MoveY(tv, floor + tvBounceHeight, tvBounceDuration, Curve::OutQuad))
        .Join(AndBack(Squeeze(tv, Axis::X, 0.92f, tvBounceDuration / 2)))
        .Join(AndBack(Squeeze(tv, Axis::Y, 1.08f, tvBounceDuration / 2)))
        .Append(MoveY(tv, floor, tvBounceDuration, Curve::InQuad))
        .AppendCallback([this] { OnTvBounce(); })
        .Append(MoveY(tv, floor + tvBounceHeight * kSecondBounceHeight, secondBounce, Curve::OutQuad))
        .Append(MoveY(tv, floor, secondBounce, Curve::InQuad))
        .Append(Squeeze(tv, Axis::X, 1.06f, 0.08f))
        .Join(Squeeze(tv, Axis::Y, 0.94f, 0.08f))
        .Append(motion::Scale(tv, 1, 0.18f).SetEase(Curve::OutElastic))
        .AppendInterval(0.3f);
}

void NoAdsCollisionSequence::AppendDash() {
    SceneObject& icon = *noAdsIconTransform;
    // The sign ends on the television's rest position, which is where the drop has left it. With
    // the defaults the impact comes 0.7 + 0.25 + 0.12 + 0.45 = 1.52 seconds into this part.
    _mainSequence.Append(motion::AnchoredMove(icon, _iconRestPosition, iconEnterDuration).SetEase(Curve::OutCubic))
        .Join(AndBack(motion::Scale(icon, {1.05f, 0.95f, 1}, iconEnterDuration / 2).SetEase(Curve::OutSine)))
        .AppendInterval(0.25f)
        .Append(motion::Scale(icon, {0.85f, 1.15f, 1}, 0.12f).SetEase(Curve::InSine))
        .Append(motion::AnchoredMove(icon, _tvRestPosition, iconMoveToDuration).SetEase(Curve::InExpo))
        .AppendCallback([this] { OnImpact(); })
        .AppendInterval(postImpactDelay);
}

void NoAdsCollisionSequence::AppendBreak() {
    SceneObject& tv = *tvTransform;
    // The sprite changes before the shake and the punch, so both play on the broken television.
    // The sign fades out over the first 0.1 seconds of them.
    _mainSequence.AppendCallback([this] { SwapToBrokenSprite(); })
        .Append(motion::Shake(tv, Channel::AnchoredPosition, {18, 18, 0}, tvBreakDuration, {20, 45}))
        .Join(motion::Punch(tv, Channel::Scale, {0.2f, -0.15f, 0}, tvBreakDuration, 5, 1).SetEase(Curve::OutElastic))
        .Join(motion::Fade(*noAdsIconImage, 0, 0.1f).SetEase(Curve::InQuad));
}

void NoAdsCollisionSequence::OnTvLand() {
    ShakeCamera(0.3f, {0.35f, 0.5f}, 18, 45);
    PlaySound(tvLandSoundClip, 1);
    // Half the height below the local origin, which is the bottom edge when the pivot is in the
    // middle.
    SpawnParticles(tvTransform->TransformPoint({0, -tvTransform->Size().y / 2, 0}), 2);
}

// A weaker echo of the landing: a shorter shake, the same clip at 0.45 and no particles.
void NoAdsCollisionSequence::OnTvBounce() {
    ShakeCamera(0.12f, {0.1f, 0.2f}, 10, 30);
    PlaySound(tvLandSoundClip, 0.45f);
}

void NoAdsCollisionSequence::OnImpact() {
    ShakeCamera(0.3f, {0.25f, 0.25f}, 15, 90);
    if (impactFlashImage) Flash();
    SpawnParticles(tvTransform->Position(), 3);
    PlaySound(impactSoundClip, 1);
}

void NoAdsCollisionSequence::SwapToBrokenSprite() {
    tvImage->SetSprite(tvBrokenSprite);
    PlaySound(tvBreakSoundClip, 0.9f);
    AndBack(motion::Tint(*tvImage, Color::White, 0.05f));
}

void NoAdsCollisionSequence::Flash() {
    SceneObject& flash = impactFlashImage->Object();
    // Kept apart from the main sequence, so the break does not wait for it. The flash lasts 0.08 +
    // 0.25 = 0.33 seconds, longer than the default delay of 0.15 after the impact.
    motion::Sequence::Create()
        .Append(motion::Scale(flash, 1.5f, 0.08f).SetEase(Curve::OutExpo))
        .Join(motion::Fade(*impactFlashImage, 0.85f, 0.08f))
        .Append(motion::Scale(flash, 0, 0.25f).SetEase(Curve::InCubic))
        .Join(motion::Fade(*impactFlashImage, 0, 0.25f));
}

void NoAdsCollisionSequence::PlaySound(const AudioClip& clip, float volume) {
    // The volume is a share of the player's sound setting: 0.45 at a setting of 0.5 plays at
    // 0.225.
    if (audioSource && clip) audioSource->PlayOneShot(clip, volume * AudioController::GetVolume(AudioType::Sound));
}

// Beside the television, so that the burst takes the canvas's scale.
void NoAdsCollisionSequence::SpawnParticles(Vec3 position, float lifetime) {
    if (!impactParticlesTemplate) return;
    const BuildScope scope;
    const Ref<SceneObject> burst = impactParticlesTemplate(tvTransform->Parent());
    burst->SetPosition(position);
    // Removal is scheduled here, so nobody has to keep a reference to the burst.
    burst->Destroy(lifetime);
}

}  // namespace Varnholt::Framework
