/*
 * Wraps killing and completing in checks for null and for cases that have already ended, and works
 * out where a scroll view's content must move to bring a target into place. Both snap variants go
 * through SnapToTarget, which starts the actual position tween.
 */
#include "presentation/tween/tween_extensions.h"

#include "engine/ui/scroll_view.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"

namespace Varnholt::Framework::Core::TweenExtensions {

bool ExistsAndActive(const TweenCasePtr& tweenCase) {
    return tweenCase && tweenCase->IsActive;
}

bool KillActive(const TweenCasePtr& tweenCase) {
    if (!ExistsAndActive(tweenCase)) return false;
    tweenCase->Kill();
    return true;
}

bool KillActive(const TweenCaseCollectionPtr& collection) {
    // An empty collection counts as complete, so it gives false. One running member is enough for
    // the kill to go to all of them.
    if (!collection || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

void KillActive(std::span<const TweenCasePtr> tweenCases) {
    for (const TweenCasePtr& tweenCase : tweenCases) KillActive(tweenCase);
}

bool CompleteActive(const TweenCasePtr& tweenCase) {
    if (!tweenCase || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

void CompleteActive(std::span<const TweenCasePtr> tweenCases) {
    for (const TweenCasePtr& tweenCase : tweenCases) {
        if (ExistsAndActive(tweenCase)) tweenCase->Complete();
    }
}

TweenCasePtr SnapToTarget(ScrollView& scrollRect, Vec3 target, float duration, float offsetX, float offsetY) {
    const SceneObject& viewport = scrollRect.viewport ? *scrollRect.viewport : scrollRect.Object();
    // Both points are taken into the viewport's space, so their difference is the distance the
    // content must travel. With the content at y 0 and the target at y -300, the gap is 300 and
    // the content moves up. The offset is added in world space, before the conversion.
    const Vec3 content = viewport.InverseTransformPoint(scrollRect.content->Position());
    const Vec3 gap = content - viewport.InverseTransformPoint(target + Vec3(offsetX, offsetY, 0));
    // An axis the view doesn't scroll goes to 0, not to its present position.
    const Vec2 destination(scrollRect.horizontal ? gap.x : 0, scrollRect.vertical ? gap.y : 0);
    return RectTransformTweenCases::DOAnchoredPosition(scrollRect.content, destination, duration);
}

TweenCasePtr DoSnapTargetTop(ScrollView& scrollRect, SceneObject& target, float duration, float offsetX,
                             float offsetY) {
    return SnapToTarget(scrollRect, target.Position(), duration, offsetX, offsetY);
}

TweenCasePtr DoSnapTargetBottom(ScrollView& scrollRect, SceneObject& target, float duration, float offsetX,
                                float offsetY) {
    // Raising the aimed point shortens the upward travel. A height of 100 and a size delta of 100
    // give 50 + 100 = 150.
    const float rise = target.Size().y * 0.5f + target.SizeDelta().y;
    return SnapToTarget(scrollRect, target.Position() + Vec3(0, rise, 0), duration, offsetX, offsetY);
}

}  // namespace Varnholt::Framework::Core::TweenExtensions
