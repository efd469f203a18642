/*
 * Switches a panel's canvas, passes the change to the controller on the same object and then tells
 * the listeners. A panel marked as outside the manager also announces itself after each scene
 * load, which is how the manager comes to know it.
 */
#include "shell/panels/ui_panel_component.h"

#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "shell/animation/popup_animator.h"
#include "shell/panels/ui_base_controller.h"

namespace Varnholt::Framework {

void UIPanelComponent::OnInitlize() {
    CurrentUIBaseController = GetComponent<UIBaseController>();
    CanvasGroup = GetComponent<engine::CanvasGroup>();
    _popupAnimator = GetComponent<PopupAnimator>();
    if (_popupAnimator) _popupAnimator->OnAnimationComplete.Add(this, &UIPanelComponent::OnAnimationComplete);
}

void UIPanelComponent::Show(bool on, bool /*isEnableInteractable*/) {
    _isOn = on;
    // Looked up again, as is the controller below, because a panel that joined by announcing
    // itself may be shown without OnInitlize having run.
    CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!CanvasGroup) Log::Error("CanvasGroup is missing on {}", Object().Name());
    // An animated hide skips this and leaves the canvas to OnAnimationComplete.
    if (on || !IsAnimationApplied) EnableCanvas(on);

    if (!CurrentUIBaseController) CurrentUIBaseController = GetComponent<UIBaseController>();
    CurrentUIBaseController->ShowPanel(on);
    if (on) {
        // Unlocks the close buttons, which BackMainMenu locked at the last close.
        CurrentUIBaseController->Enable();
        OnPanelShown(*this);
    } else {
        // Raised as the hide begins, so the canvas may still be visible to listeners.
        OnPanelClosed(*this);
    }
}

void UIPanelComponent::EnableCanvas(bool activateCanvas) {
    if (!CanvasGroup) return;
    // All three change together: with alpha alone, an invisible panel would go on catching clicks.
    CanvasGroup->SetInteractable(activateCanvas);
    CanvasGroup->SetBlocksRaycasts(activateCanvas);
    CanvasGroup->SetAlpha(activateCanvas ? 1 : 0);
}

void UIPanelComponent::OnEnable() {
    Scenes::OnLoaded.Add(this, &UIPanelComponent::OnSceneLoaded);
}

void UIPanelComponent::OnDisable() {
    Scenes::OnLoaded.Remove(this, &UIPanelComponent::OnSceneLoaded);
}

void UIPanelComponent::OnSceneLoaded(const std::string& sceneName, LoadSceneMode /*mode*/) {
    Log::Info("Scene changed to: {}", sceneName);
    if (IsOutSideManager) OnSendComponent(*this);
}

void UIPanelComponent::OnAnimationComplete(bool isShown) {
    if (!isShown) EnableCanvas(false);
}

}  // namespace Varnholt::Framework
