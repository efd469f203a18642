/*
 * Builds and starts tweens of single float properties on canvas groups, layout elements and scroll
 * views. Each alias ties a getter and setter pair to PropertyCase, and each function passes its
 * timing, component and end value to StartCase with the matching alias.
 */
#include "presentation/tween/cases/ui_tween_cases.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "presentation/tween/cases/property_case.h"

namespace Varnholt::Framework::Core::UITweenCases {
namespace {

using CanvasGroupFade = PropertyCase<Property<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>>;
using LayoutElementPrefferedHeight =
    PropertyCase<Property<LayoutElement, float, &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight>>;
using ScrollRectNormPosHorizontal = PropertyCase<Property<ScrollView, float, &ScrollView::HorizontalNormalizedPosition,
                                                          &ScrollView::SetHorizontalNormalizedPosition>>;
using ScrollRectNormPosVertical = PropertyCase<
    Property<ScrollView, float, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition>>;

}  // namespace

// Writes the group's alpha and nothing else, so reaching 0 doesn't by itself switch the object off
// here.
TweenCasePtr DOFade(CanvasGroup& group, float resultValue, const TweenTiming& timing) {
    return StartCase<CanvasGroupFade>(timing, group, resultValue);
}

TweenCasePtr DOPreferredHeight(LayoutElement& element, float resultValue, const TweenTiming& timing) {
    return StartCase<LayoutElementPrefferedHeight>(timing, element, resultValue);
}

// Works in the view's normalized position and not in content units, so the same result value means
// a different distance when the content's size differs.
TweenCasePtr DOHorizontalNormalizedPos(ScrollView& view, float resultValue, const TweenTiming& timing) {
    return StartCase<ScrollRectNormPosHorizontal>(timing, view, resultValue);
}

TweenCasePtr DOVerticalNormalizedPos(ScrollView& view, float resultValue, const TweenTiming& timing) {
    return StartCase<ScrollRectNormPosVertical>(timing, view, resultValue);
}

}  // namespace Varnholt::Framework::Core::UITweenCases
