// The tweens behind a page's fades and pops.
#include "presentation/ui/ui_animations.h"

#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {
namespace {

// Of a push's duration: the long leg is the one to or from nothing.
constexpr float kLongLeg = 0.64f;
constexpr float kShortLeg = 0.36f;

void LogMissing(std::string_view animation, std::string_view part) {
    Log::Error("[{}]: The {} must not be missing. Assign it at design time or pass it to the constructor.", animation,
               part);
}

}  // namespace

UIFadeAnimation::UIFadeAnimation(SceneObject& object) : fadeCanvasGroup(object.GetOrAddComponent<CanvasGroup>()) {}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(1, TweenTiming::Unscaled(duration, delay), immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(0, TweenTiming::Unscaled(duration, delay), immediately, std::move(onCompleted));
}

// Ends the running fade, then either hands the callback to a new tween or calls it before
// returning. A missing canvas group is logged and still calls back, so a caller waiting for the
// end is not left hanging.
void UIFadeAnimation::Fade(float alpha, const TweenTiming& timing, bool immediately, SimpleCallback onCompleted) {
    TweenExtensions::KillActive(fadeTweenCase);
    if (!fadeCanvasGroup) {
        LogMissing("UIFadeAnimation", "canvas group");
    } else if (immediately) {
        fadeCanvasGroup->SetAlpha(alpha);
    } else {
        // Starts from the opposite end, whatever the alpha was: 0 for Show and 1 for Hide. This
        // happens at once, even when the tween has a delay.
        fadeCanvasGroup->SetAlpha(1 - alpha);
        fadeTweenCase = UITweenCases::DOFade(*fadeCanvasGroup, alpha, timing)->OnComplete(std::move(onCompleted));
        // The callback has moved into the tween, so this path must not reach the call below.
        return;
    }
    if (onCompleted) onCompleted();
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    // The callback is only lent here, so it is still whole to be moved into the tween when the
    // answer is true.
    if (!BeginOrFinish(1, immediately, onCompleted)) return;
    // Set before the tween is made, so that the object grows from nothing. By default it reaches
    // 1.1 in 0.32 seconds and settles at 1 in another 0.18.
    transform->SetLocalScale(0);
    scaleTweenCase =
        TransformTweenCases::DOPushScale(*transform, Vec3(scaleMultiplier), Vec3(1), duration * kLongLeg,
                                         duration * kShortLeg, Ease::Type::CubicOut, Ease::Type::CubicIn, delay)
            ->OnComplete(std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    if (!BeginOrFinish(0, immediately, onCompleted)) return;
    // Unlike Show, this sets no starting scale. The short leg comes first: by default 0.18 seconds
    // to 1.1, then 0.32 down to 0.
    scaleTweenCase =
        TransformTweenCases::DOPushScale(*transform, Vec3(scaleMultiplier), Vec3(0), duration * kShortLeg,
                                         duration * kLongLeg, Ease::Type::CubicOut, Ease::Type::CubicIn, delay)
            ->OnComplete(std::move(onCompleted));
}

// Also the first step of Show and Hide, through BeginOrFinish, so that an old tween does not go on
// driving the scale beside the new one.
void UIScaleAnimation::Unload() {
    TweenExtensions::KillActive(scaleTweenCase);
}

// True when a tween is to follow; otherwise the animation is over and has called back.
bool UIScaleAnimation::BeginOrFinish(float endScale, bool immediately, const SimpleCallback& onCompleted) {
    Unload();
    if (transform && !immediately) return true;
    if (transform) {
        transform->SetLocalScale(endScale);
    } else {
        LogMissing("UIScaleAnimation", "transform");
    }
    // Reached both after a jump to the end and when the transform is missing, so in either case
    // the caller hears back before Show or Hide returns.
    if (onCompleted) onCompleted();
    return false;
}

}  // namespace Varnholt::Framework::Core
