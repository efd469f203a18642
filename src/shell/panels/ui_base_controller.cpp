/*
 * Links a panel's close buttons and its open and close requests to the panel manager, and decides
 * whether the panel may be offered. The controller does not show itself: it sends its panel type
 * to the manager, which goes through the panel component, and that calls back into ShowPanel.
 */
#include "shell/panels/ui_base_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "shell/animation/home_ui_animator.h"
#include "shell/animation/popup_animator.h"
#include "shell/animation/ui_effects_toolkit.h"
#include "shell/panels/ui_panel_component.h"
#include "shell/panels/ui_panel_manager.h"
#include "shell/panels/ui_panel_offer_system.h"

namespace Varnholt::Framework {

void UIBaseController::OnInit() {
    if (IsBackgroundClose) {
        // Without such a child, or without a button on it, the panel simply gets no background
        // close.
        if (const SceneObject* background = Object().Find("Background")) {
            _backGround = background->GetComponent<Button>();
        }
        if (_backGround) _backGround->onClick.Add(this, &UIBaseController::BackMainMenu);
        GetRefreshes();
    }
    if (_closeButton) _closeButton->onClick.Add(this, &UIBaseController::BackMainMenu);
}

void UIBaseController::BackMainMenu() {
    // Locked before the request goes out, so a second click during the hide animation cannot send
    // another close.
    SetClosable(false);
    CloseCurrentPanel();
}

void UIBaseController::OpenCurrentPanel() {
    Route(true);
    if (!UIPanelManager::Instance()) return;
    for (const auto& effects : Object().GetComponentsInChildren<UIEffectsToolkit>()) effects->PlayCurrentEffect();
}

void UIBaseController::CloseCurrentPanel() {
    Route(false);
}

bool UIBaseController::CanShow() {
    // Checked first, so the offer system is asked only about panels that could be offered. It gets
    // the limit alone and is not told which panel asks.
    if (!IsShow() || !IsOfferScreen) return false;
    switch (OpenMode) {
        case PanelOpenMode::Always: return true;
        case PanelOpenMode::DailyLimited: return UIPanelOfferSystem::CanOpenToday(MaxOpenPerDay);
        case PanelOpenMode::TimeGated: return UIPanelOfferSystem::CanOpenByTime(MinGapMinutes);
    }
    // Reached only by a value outside the enum.
    return false;
}

void UIBaseController::CoverHomeScreen(bool isCovered) {
    if (!HomeUIAnimator) return;
    if (isCovered) {
        HomeUIAnimator->Hide({});
    } else {
        HomeUIAnimator->PlayExternally();
    }
}

void UIBaseController::AnimatePopup(bool show) {
    if (!PopupAnimator) return;
    if (show) {
        PopupAnimator->Show(false);
    } else {
        PopupAnimator->Hide(false);
    }
}

void UIBaseController::GetRefreshes() {
    UIAnimators = Object().GetComponentsInChildren<Animator>();
    _currentComponent = GetComponent<UIPanelComponent>();
    // Qualified because the member of the same name hides the type inside this class.
    PopupAnimator = GetComponent<Framework::PopupAnimator>();
    // The home animator is looked for in the whole scene, as it does not belong to this panel. It
    // may be missing, and CoverHomeScreen then does nothing.
    HomeUIAnimator = Scenes::FindFirst<Framework::HomeUIAnimator>();
}

void UIBaseController::SetClosable(bool isClosable) {
    if (_closeButton) _closeButton->SetInteractable(isClosable);
    if (_backGround) _backGround->SetInteractable(isClosable);
}

void UIBaseController::Route(bool show) {
    if (!_currentComponent) GetRefreshes();
    Ref<UIPanelManager> manager = UIPanelManager::Instance();
    // The instance is set when the manager is created, so a request made before that has to search
    // for it.
    if (!manager) manager = Scenes::FindFirst<UIPanelManager>();
    // The object must carry a panel component by now, since its type is the key of the request.
    if (manager) manager->RoutePanel(_currentComponent->panelType, show);
}

}  // namespace Varnholt::Framework
