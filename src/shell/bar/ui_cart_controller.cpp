/*
 * Closes the cart panel and opens it from a plus button. The cross and the background share one
 * handler, while the plus button sends its request through UIPanelManager.
 */
#include "shell/bar/ui_cart_controller.h"

#include "engine/ui/button.h"
#include "shell/panels/ui_panel_component.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt::Framework {

void UICartController::Init() {
    Behaviour::Init();
    m_View = Template;
    _uIPanelComponent = GetComponent<UIPanelComponent>();
    m_View->CrossBtn->onClick.Add(this, &UICartController::OnCartCrossBtnClick);
    m_View->BackgroundBtn->onClick.Add(this, &UICartController::OnCartCrossBtnClick);
}

void UICartController::OnCartCrossBtnClick() {
    // Listeners of the static event run before the panel is hidden. The manager hears last, and
    // without one the panel still hides.
    OnCrossBtnClick();
    _uIPanelComponent->Hide();
    if (const auto manager = UIPanelManager::Instance()) manager->OnPanelDismissed(*_uIPanelComponent);
}

void UICartPlusButtonController::Init() {
    Behaviour::Init();
    m_View = Template;
    m_View->PlusButton = GetComponent<Button>();
    m_View->PlusButton->onClick.Add(this, &UICartPlusButtonController::PlusButtonPressed);
}

void UICartPlusButtonController::PlusButtonPressed() {
    UIPanelManager::Request(Panel::CART_SCREEN, true);
}

}  // namespace Varnholt::Framework
