/*
 * Slides a rect between two x positions, the one it had at Init and a hidden one from the caller.
 * Show and Hide hand Slide the same pair in opposite order, and y is kept.
 */
#include "game/menu/ui_main_menu_button.h"

#include "engine/scene/scene_object.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt {

void UIMainMenuButton::Init(float hiddenX) {
    rectXPosBehindOfTheScreen = hiddenX;
    savedRectPosX = rect->AnchoredPosition().x;
}

void UIMainMenuButton::Show(bool immediately) {
    Slide(rectXPosBehindOfTheScreen, savedRectPosX, showStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Hide(bool immediately) {
    Slide(savedRectPosX, rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Slide(float fromX, float toX, const AnimationCurve& curve, bool immediately) {
    if (TweenExtensions::ExistsAndActive(showHideCase)) return;
    const float y = rect->AnchoredPosition().y;
    // An animated slide first jumps to its starting end, so Show on a button already in place
    // plays again from the hidden side.
    rect->SetAnchoredPosition({immediately ? toX : fromX, y});
    if (immediately) return;
    showHideCase =
        RectTransformTweenCases::DOAnchoredPosition(*rect, Vec2(toX, y), showHideDuration)->SetCurveEasing(curve);
}

}  // namespace Varnholt
