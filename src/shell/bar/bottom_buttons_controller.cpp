/*
 * Turns changes of three toggles into panel changes. Init connects one handler to each toggle: the
 * cart and ads handlers request their screens from UIPanelManager, while the home handler asks the
 * manager's instance to turn everything off and does nothing if there is none.
 */
#include "shell/bar/bottom_buttons_controller.h"

#include "engine/ui/toggle.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt::Framework {

void BottomButtonsControllerController::Init() {
    Behaviour::Init();
    m_View = Template;
    m_View->CartToggle->onValueChanged.Add(this, &BottomButtonsControllerController::OnCartToggleClicked);
    m_View->HomeToggle->onValueChanged.Add(this, &BottomButtonsControllerController::OnHomeToggleClicked);
    m_View->AdsToggle->onValueChanged.Add(this, &BottomButtonsControllerController::OnAdsToggleClicked);
}

void BottomButtonsControllerController::OnCrossBtnClick() {
    // Raised by hand, so the home handler runs even if the toggle is already on.
    m_View->HomeToggle->onValueChanged(true);
    m_View->HomeToggle->SetIsOn(true);
}

void BottomButtonsControllerController::OnCartToggleClicked(bool /*isOn*/) {
    UIPanelManager::Request(Panel::CART_SCREEN, true);
}

void BottomButtonsControllerController::OnHomeToggleClicked(bool /*isOn*/) {
    if (const auto manager = UIPanelManager::Instance()) manager->TurnOffAll();
}

void BottomButtonsControllerController::OnAdsToggleClicked(bool /*isOn*/) {
    UIPanelManager::Request(Panel::REMOVE_AD_SCREEN, true);
}

}  // namespace Varnholt::Framework
