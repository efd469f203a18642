/*
 * Brings an item or a position of a scroll view into place. ScrollToIndex finds the child and
 * calls ScrollToItem, which works out a normalized position and calls ScrollToNormalized; that
 * sets it at once or starts SmoothScroll on the runner. Each step checks the view itself, since
 * callers may enter at any of them.
 */
#include "core/views/scroll_rect_helper.h"

#include "engine/base/time.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll_view.h"

namespace Varnholt::Framework {
namespace {

Routine SmoothScroll(Ref<ScrollView> view, Vec2 end, float duration) {
    const Vec2 start = view->NormalizedPosition();
    // Starting at one frame's time makes the first step move already, and a duration of zero skips
    // the loop. The view is tested again after each wait, as it may be gone by then.
    for (float time = Time::UnscaledDelta(); view && time < duration; time += Time::UnscaledDelta()) {
        view->SetNormalizedPosition(Lerp(start, end, time / duration));
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1, so this puts the view exactly on its target.
    if (view) view->SetNormalizedPosition(end);
}

}  // namespace

bool ScrollRectHelper::IsValid(Ref<ScrollView> scrollRect) {
    return scrollRect && scrollRect->content && scrollRect->viewport;
}

void ScrollRectHelper::ScrollToIndex(Ref<ScrollView> scrollRect, int index, bool smooth, float duration,
                                     Component* runner) {
    if (!IsValid(scrollRect) || index < 0 || index >= scrollRect->content->ChildCount()) return;
    ScrollToItem(scrollRect, scrollRect->content->Child(index), smooth, duration, runner);
}

void ScrollRectHelper::ScrollToItem(Ref<ScrollView> scrollRect, Ref<SceneObject> target, bool smooth, float duration,
                                    Component* runner) {
    if (!IsValid(scrollRect) || !target) return;
    // Positions and sizes are measured next, so pending layout changes must be applied first.
    Layout::ForceUpdate();
    ScrollToNormalized(scrollRect, CalculateNormalizedPosition(*scrollRect, *target), smooth, duration, runner);
}

void ScrollRectHelper::ScrollToNormalized(Ref<ScrollView> scrollRect, Vec2 normalized, bool smooth, float duration,
                                          Component* runner) {
    if (!IsValid(scrollRect)) return;
    if (smooth && runner) {
        runner->StartRoutine(SmoothScroll(scrollRect, normalized, duration));
    } else {
        scrollRect->SetNormalizedPosition(normalized);
    }
}

void ScrollRectHelper::ScrollToNormalized(Ref<ScrollView> scrollRect, float value, bool smooth, float duration,
                                          Component* runner) {
    if (!IsValid(scrollRect)) return;
    // The other axis goes to its start: the top (1) for a horizontal view, the left edge (0) for a
    // vertical one.
    ScrollToNormalized(scrollRect, scrollRect->horizontal ? Vec2(value, 1) : Vec2(0, value), smooth, duration, runner);
}

Vec2 ScrollRectHelper::CalculateNormalizedPosition(const ScrollView& scrollRect, const SceneObject& target) {
    const SceneObject& content = *scrollRect.content;
    const Vec2 distance(content.LocalPosition() - content.InverseTransformPoint(target.Position()));
    // How far the content can move. Where it is no larger than the viewport, the result is the
    // start of that axis, which also avoids dividing by zero.
    const Vec2 travel = content.Size() - scrollRect.viewport->Size();
    // Normalized y runs from 1 at the top to 0 at the bottom, hence the subtraction: content 1000
    // high in a viewport of 400 can travel 600, so a distance of 150 gives 0.75.
    return {travel.x > 0 ? Clamp01(distance.x / travel.x) : 0, travel.y > 0 ? Clamp01(1 - distance.y / travel.y) : 1};
}

}  // namespace Varnholt::Framework
