// The toggle's short and long presses.
#include "game/dev_panel/dev_panel.h"

#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/dev_panel/dev_panel_enabler.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/notch_save_area.h"
#include "presentation/ui/ui_utils.h"

namespace Varnholt {
namespace {

// A press only sets a deadline, and then two paths race for it. If OnUpdate sees the deadline
// pass, it flips the toggle's visibility; if the release comes first, it folds or unfolds the
// buttons. Whichever wins clears isPointerDown, so one press has one effect.
constexpr float kLongPressTime = 1;
constexpr float kPopTime = 0.1f;
constexpr float kPopInterval = 0.04f;

}  // namespace

void DevPanel::DisablePanel() {
    isButtonsDisplayed = false;
    if (buttonsContainer) buttonsContainer->SetActive(false);
    // Stops tweens still waiting or running, and leaves the list empty for the next unfolding.
    TweenExtensions::KillActive(std::exchange(tweenCases, {}));
}

void DevPanel::OnToggleButtonPointerDown() {
    isPointerDown = true;
    // A deadline, not the time of the press: pressed at 5.0, the hold counts in the first frame
    // after 6.0.
    lastClickTime = Time::Now() + kLongPressTime;
}

void DevPanel::OnToggleButtonPointerUp() {
    if (!std::exchange(isPointerDown, false)) return;
    if (isButtonsDisplayed) {
        DisablePanel();
    } else {
        UnfoldButtons();
    }
}

void DevPanel::OnCreate() {
    canvas = GetComponent<Canvas>();
    toggleCanvasGroup = panelToggleButton->Object().GetOrAddComponent<CanvasGroup>();
    // Applies the configured starting value, so it needs the canvas group fetched just above.
    SetHidden(isHidden);
    UIExtensions::AddEvent(*panelToggleButton, PointerEventType::Down,
                           [this](const PointerEvent&) { OnToggleButtonPointerDown(); });
    UIExtensions::AddEvent(*panelToggleButton, PointerEventType::Up,
                           [this](const PointerEvent&) { OnToggleButtonPointerUp(); });
    Object().SetActive(DevPanelEnabler::IsActive());
    NotchSaveArea::RegisterRectTransform(*safeAreaRectTransform);
}

void DevPanel::OnEnable() {
    canvas->SetEnabled(true);
    DisablePanel();
    DevPanelEnabler::StateChanged.Add(this, &DevPanel::OnDevPanelStateChanged);
}

void DevPanel::OnDisable() {
    if (canvas) canvas->SetEnabled(false);
    DevPanelEnabler::StateChanged.Remove(this, &DevPanel::OnDevPanelStateChanged);
    DisablePanel();
}

void DevPanel::OnUpdate() {
    if (!isPointerDown || Time::Now() <= lastClickTime) return;
    isPointerDown = false;  // so the release does nothing
    SetHidden(!isHidden);
}

void DevPanel::SetHidden(bool value) {
    isHidden = value;
    // Only the alpha changes; the object stays active, so that another hold can bring it back.
    toggleCanvasGroup->SetAlpha(isHidden ? 0 : 1);
}

void DevPanel::UnfoldButtons() {
    isButtonsDisplayed = true;
    buttonsContainer->SetActive(true);
    float delay = 0;
    for (SceneObject* button : buttonsContainer->Children()) {
        // An inactive button takes no delay either, so it leaves no gap in the sequence.
        if (!button->ActiveSelf()) continue;
        // Shrunk at once, or a button would show at its old scale until its delayed tween began.
        button->SetLocalScale(0);
        tweenCases.push_back(
            TransformTweenCases::DOScale(*button, 1.f, {kPopTime, delay})->SetEasing(Ease::Type::CircOut));
        // Starts overlap: the third button begins at 0.08 s, before the second, begun at 0.04 s,
        // is done at 0.14 s.
        delay += kPopInterval;
    }
}

}  // namespace Varnholt
