/*
 * Animates pooled labels in several styles over one common base. An Activate that animates first
 * kills the tweens of the previous use, then resets the look and starts new tweens through Keep,
 * which records them so that they can be stopped together. In the styles that end by themselves,
 * the last tween calls Finish, which switches the label off and then reports completion. Switching
 * a label off by any route kills its recorded tweens, so nothing carries over into its next use.
 */
#include "presentation/effects/floating/floating_text_behaviors.h"

#include "engine/base/random.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float HIT_PITCH = 70;  // degrees
constexpr float HIT_TILT = 18;

}  // namespace

using namespace TransformTweenCases;

// Ignores the scale multiplier and leaves the label switched on, so whoever spawned it has to put
// it away.
void FloatingTextBaseBehavior::Activate(std::string_view text, float /*scaleMultiplier*/, Color color) {
    Show(*textRef, text, color);
    InvokeCompleteEvent();
}

void FloatingTextBaseBehavior::InvokeCompleteEvent() {
    // A copy, because the callback may spawn this label again and give it another.
    if (const SimpleCallback callback = OnAnimationCompleted) callback();
}

void FloatingTextBaseBehavior::OnCreate() {
    // Taken once at creation, before an Activate can shrink the label to 0. Later uses scale
    // relative to this value.
    defaultScale = Object().LocalScale();
}

void FloatingTextBaseBehavior::Show(RichText& label, std::string_view text, Color color) {
    label.SetText(text);
    // RichText itself offers no color here, so both possible kinds are tried, and the one that
    // doesn't match is skipped.
    if (auto* graphic = dynamic_cast<Graphic*>(&label)) graphic->SetColor(color);
    if (auto* mesh = dynamic_cast<TextMesh*>(&label)) mesh->SetColor(color);
}

TweenCasePtr FloatingTextBaseBehavior::Keep(TweenCasePtr tweenCase) {
    if (tweenCase) tweens.push_back(tweenCase->SetOwner(this));
    return tweenCase;
}

void FloatingTextBaseBehavior::KillTweens() {
    TweenExtensions::KillActive(tweens);
    tweens.clear();
}

void FloatingTextBaseBehavior::Finish() {
    // Triggers OnDisable and so KillTweens. It must come before the event, whose callback may
    // spawn this label again: in the other order the new tweens would be killed and the label
    // hidden.
    Object().SetActive(false);
    InvokeCompleteEvent();
}

void FloatingTextBehavior::Activate(std::string_view text, float scaleMultiplier, Color color) {
    KillTweens();
    Show(*textRef, text, color);
    Object().SetLocalScale(0);
    // Grows from 0 to the default scale times the multiplier: a default of 1 and a multiplier of
    // 1.5 end at 1.5.
    Keep(DOScale(*this, defaultScale * scaleMultiplier, scaleTime))->SetCurveEasing(scaleAnimationCurve);
    // The end point is worked out from the current position, so the label has to be placed before
    // Activate.
    moveTween = Keep(DOMove(*this, Object().Position() + offset, time));
    moveTween->SetEasing(easing)->OnComplete([this] { Finish(); });
}

void FloatingTextBehavior::AddOnTimeReached(float progress, SimpleCallback callback) {
    // Does nothing unless the drift is running, so call it after Activate, and again for each new
    // use.
    if (TweenExtensions::ExistsAndActive(moveTween)) moveTween->OnTimeReached(progress, std::move(callback));
}

void FloatingTextBehavior::SetText(std::string_view text) {
    textRef->SetText(text);
}

void FloatingTextHitBehavior::Activate(std::string_view text, float scaleMultiplier, Color color) {
    KillTweens();
    Show(*floatingText, text, color);
    // The multiplier affects the start only. With a default scale of 1, a startScale of 2 and a
    // multiplier of 1.5, the label starts at 3 and settles at 1.
    Object().SetLocalScale(defaultScale * startScale * scaleMultiplier);
    Object().SetLocalEulerAngles({HIT_PITCH, 0, Random::Value() < 0.5f ? -HIT_TILT : HIT_TILT});

    Keep(DOScale(*this, defaultScale, {scaleTime, delay}))->SetEasing(scaleEasing);
    const TweenCasePtr turn = Keep(DOLocalRotate(*this, Vec3(HIT_PITCH, 0, 0), {time, delay}));
    // The wait before hiding is kept like the other tweens, so that switching the label off early
    // cancels it too.
    turn->SetEasing(easing)->OnComplete([this] { Keep(Tween::DelayedCall(disableDelay, [this] { Finish(); })); });
}

void FloatingTextUpgradesBehavior::Activate(std::string_view text, float scaleMultiplier, Color color) {
    KillTweens();
    // Otherwise a reused label would go on following the target of its previous use.
    fixToTarget = false;
    Show(*floatingText, text, color);
    // The last use faded the group to 0, so it has to be made visible again.
    containerCanvasGroup->SetAlpha(1);
    containerTransform->SetLocalScale(0);
    containerTransform->SetLocalPosition(Vec3(0));

    Keep(DOScale(containerTransform, scaleMultiplier, scaleTime))->SetCurveEasing(scaleAnimationCurve);
    Keep(UITweenCases::DOFade(*containerCanvasGroup, 0, fadeTime))->SetEasing(fadeEasing);
    // Moves the container and not the label's own object, which leaves that object free to follow
    // a target at the same time.
    Keep(DOLocalMove(containerTransform, offset, time))->SetEasing(easing)->OnComplete([this] {
        Object().SetParent(nullptr);
        Finish();
    });
}

void FloatingTextUpgradesBehavior::SetIconAndColor(const Sprite& icon, Color color) {
    iconImage->SetSprite(icon);
    iconImage->SetColor(color);
    floatingText->SetColor(color);
}

void FloatingTextUpgradesBehavior::FixToTarget(SceneObject& target, Vec3 offsetFromTarget) {
    fixToTarget = true;
    targetTransform = target;
    targetOffset = offsetFromTarget;
}

void FloatingTextUpgradesBehavior::OnLateUpdate() {
    // If the target is destroyed, the label stays where it was last placed and its rise and fade
    // still run to the end.
    if (fixToTarget && targetTransform) Object().SetPosition(targetTransform->Position() + targetOffset);
}

void FollowingTextBehavior::Activate(SceneObject& target, Vec3 offset) {
    KillTweens();
    followTransform = target;
    followOffset = offset;
    Object().SetLocalScale(0);
    // No Finish follows: the label stays on after growing, and OnAnimationCompleted isn't called
    // from here.
    Keep(DOScale(*this, defaultScale, scaleTime))->SetCurveEasing(scaleAnimationCurve);
}

void FollowingTextBehavior::OnUpdate() {
    if (followTransform) Object().SetPosition(followTransform->Position() + followOffset);
}

}  // namespace Varnholt::Framework::Core
