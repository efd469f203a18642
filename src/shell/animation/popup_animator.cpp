/*
 * Turns a preset into one running tween and sets the element straight once it ends. PlayPreset
 * stops the previous play, wakes the object for a show if the preset asks, and leaves the motion
 * to StartPopupMotion; the completion switches a hidden object off, raises the event and applies
 * the end pose. Positions are worked out from the resting place that Prepare records once, so
 * Prepare has to run before anything moves the element.
 */
#include "shell/animation/popup_animator.h"

#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "shell/animation/popup_motions.h"

namespace Varnholt::Framework {
namespace {
constexpr float kParticleSeconds = 3;
}

// A popup inside a switched-off panel can be played before it has been created.
void PopupAnimator::Prepare() {
    if (std::exchange(isPrepared, true)) return;
    if (!rect) rect = Object();
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    initialAnchorPoint = AnchorPoint();
    initialLocalPos = rect->LocalPosition();
    initialLocalScale = rect->LocalScale();
    initialLocalRotEuler = rect->LocalEulerAngles();
}

// The point that the anchored position is measured from, in the parent's space. Moving the element
// changes both terms alike, so the result stays the same in mid-slide.
Vec3 PopupAnimator::AnchorPoint() const {
    return rect->LocalPosition() - rect->AnchoredPosition3D();
}

// The resting place follows the element's anchors when the window is resized.
Vec3 PopupAnimator::RestPosition() const {
    // An element that began at x 100 with its anchor point at 300 rests at 200 once a resize has
    // moved that point to 400.
    return initialLocalPos + (AnchorPoint() - initialAnchorPoint);
}

void PopupAnimator::Toggle() {
    Prepare();
    const bool isShown = Object().ActiveInHierarchy() && canvasGroup && canvasGroup->Alpha() > 0.5f;
    PlayPreset(isShown ? hidePreset : showPreset, !isShown, false);
}

void PopupAnimator::PlayPreset(const std::optional<PopupAnimationData>& preset, bool isShow, bool instantly) {
    if (!preset) return Log::Warning("[PopupAnimator] No preset assigned.");
    const PopupAnimationData copy = preset->Clone();

    Prepare();
    KillActive();
    // Counted for an instant play too, so that OnCompleteState notices whatever a listener has
    // started.
    ++playCount;
    if (copy.autoSetActive && isShow) Object().SetActive(true);
    if (instantly) return ApplyFinalState(copy, isShow);

    if (copy.useCanvasGroup && !canvasGroup) canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    if (isShow && copy.particleTemplate) SpawnParticles(copy);

    activeTween = StartPopupMotion({copy, isShow, *rect, canvasGroup.Get(), RestPosition(), curveToEase(copy.curve)});
    activeTween.SetOwner(*this).OnComplete([this, copy, isShow] { OnCompleteState(copy, isShow); });
}

void PopupAnimator::SpawnParticles(const PopupAnimationData& preset) {
    const auto particles = Instantiate(preset.particleTemplate, particleParent ? particleParent.Get() : &Object());
    particles->SetLocalPosition(preset.particleLocalPos);
    particles->Destroy(kParticleSeconds);
}

void PopupAnimator::KillActive() {
    // This goes first and without completing. The two calls below complete what they find, and
    // would otherwise raise the event for a play that was cut short.
    activeTween.Kill();
    if (rect) motion::Kill(*rect, true);
    if (canvasGroup) motion::Kill(*canvasGroup, true);
}

void PopupAnimator::ApplyFinalState(const PopupAnimationData& preset, bool isShow) {
    Prepare();
    ApplyFinalPose(preset, isShow);
    if (preset.useCanvasGroup && canvasGroup) canvasGroup->SetAlpha(isShow ? preset.endAlpha : preset.startAlpha);
    if (preset.autoSetActive && !isShow) Object().SetActive(false);
}

void PopupAnimator::OnCompleteState(const PopupAnimationData& preset, bool isShow) {
    // This comes before the event, or a popup that a listener shows again would be switched off at
    // once.
    if (preset.autoSetActive && !isShow) Object().SetActive(false);

    const unsigned finishedPlay = playCount;
    OnAnimationComplete(isShow);
    // The end pose would undo the start of whatever a listener has played.
    if (playCount == finishedPlay) ApplyFinalPose(preset, isShow);
}

void PopupAnimator::ApplyFinalPose(const PopupAnimationData& preset, bool isShow) {
    rect->SetLocalPosition(RestPosition());
    rect->SetLocalScale(isShow ? preset.endScale : preset.startScale);
    rect->SetLocalEulerAngles(isShow ? preset.endRotation : preset.startRotation);
}

// The curve is not sampled: it picks one of a few fixed eases. No curve gives Linear, while three
// keys, or two that run from 0 to 2, give OutQuad.
motion::Ease PopupAnimator::curveToEase(const std::optional<AnimationCurve>& curve) {
    if (!curve) return motion::Ease::Linear;
    if (curve->keys.size() != 2) return motion::Ease::OutQuad;

    const Keyframe& first = curve->keys[0];
    const Keyframe& last = curve->keys[1];
    if (!Approximately(first.value, 0) || !Approximately(last.value, 1)) return motion::Ease::OutQuad;
    return first.outTangent > 1 && last.inTangent < -1 ? motion::Ease::InOutSine : motion::Ease::Linear;
}

}  // namespace Varnholt::Framework
