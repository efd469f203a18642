#include "shell/features/feature_manager.h"

#include "engine/ui/button.h"
#include "shell/features/main_menu_buttons.h"
#include "shell/panels/ui_base_controller.h"
#include "util/scene/scene_object_extensions.h"

namespace Varnholt::Framework {

void UICheckScreenReady::CheckScreenReady() {
    _manager = GetComponent<IManager>();
    _baseController = GetComponent<UIBaseController>();

    const bool isNew = _manager->MainMenuButton()->IsLevelReach() && !_manager->IsUnlocked();
    if (!isNew && !HasClaim()) return;
    _baseController->OpenCurrentPanel();
    _manager->SetUnlocked();
}

bool UICheckScreenReady::HasClaim() const {
    const bool canPressClaim = _claimButton && _claimButton->Interactable() &&
                               SceneObjectExtensions::IsActiveWithParents(_claimButton, _depthSearch);
    return canPressClaim || _manager->IsClaimBtnOn();
}

}  // namespace Varnholt::Framework
