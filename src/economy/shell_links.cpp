/*
 * Passes the economy's requests on to the static calls of the UI controller and the panel manager.
 * The page functions look before they act: a page is shown only if it exists, and hidden only
 * while it is displayed. A reward collection is a begin and a returned undo, which share the panel
 * manager's collection flag.
 */
#include "economy/shell_links.h"

#include "presentation/ui/ui_controller.h"
#include "shell/offers/ui_iap_offer.h"
#include "shell/panels/ui_panel_component.h"
#include "shell/panels/ui_panel_manager.h"
#include "shell/store/ui_store.h"

namespace Varnholt::Framework::ShellLinks {

void OpenStore() {
    if (UIController::Current() && UIController::HasPage<UIStore>()) UIController::ShowPage<UIStore>();
}

void HideStore() {
    if (UIController::Current() && UIController::IsDisplayed<UIStore>()) UIController::HidePage<UIStore>();
}

void HideNoAdsOffer() {
    if (UIController::Current() && UIController::IsDisplayed<UINoAdsPopUp>()) UIController::HidePage<UINoAdsPopUp>();
}

Action BeginRewardCollection() {
    const Ref<UIPanelManager> manager = UIPanelManager::Instance();
    if (!manager) return [] {};

    // Goes up before the panel is hidden, so that whatever Hide sets off already sees a collection
    // in progress.
    UIPanelManager::SetHasRewardCollection(true);
    // The last active panel may have been closed long ago, and must not come back then.
    const Ref<UIPanelComponent> open = manager->IsPanelOpened() ? manager->m_LastActivePanel : nullptr;
    if (open) open->Hide();
    // The panel comes back only while it is still the last active one. If another has taken that
    // place in the meantime, only the flag is cleared.
    return [manager, open] {
        UIPanelManager::SetHasRewardCollection(false);
        if (open && manager->IsPanelOpened() && manager->m_LastActivePanel == open) open->Show();
    };
}

void SetRewardFlowPlaying(bool isPlaying) {
    UIPanelManager::SetIsRewardFlowAnimation(isPlaying);
}

void AbandonRewardFlow() {
    UIPanelManager::SetIsRewardFlowAnimation(false);
    UIPanelManager::SetHasRewardCollection(false);
}

}  // namespace Varnholt::Framework::ShellLinks
