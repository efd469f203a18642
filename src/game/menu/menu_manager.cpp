/*
 * Gives each of three tabs an action that can be set off by the tab or by a static event. Bind
 * joins both to the same method, so they behave alike. Home hides the store page, the store tab
 * shows it, and the skin tab only raises a toast.
 */
#include "game/menu/menu_manager.h"

#include "engine/base/log.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/ui/ui_controller.h"
#include "services/toast/toast_message.h"
#include "shell/buttons/animated_button.h"
#include "shell/store/ui_store.h"

namespace Varnholt {

void MenuManager::OnStart() {
    Bind(*homeButton, HomeButtonAction, &MenuManager::OpenHome);
    Bind(*storeButton, StoreButtonAction, &MenuManager::OpenStore);
    Bind(*profileButton, SkinButtonAction, &MenuManager::OpenSkin);
}

void MenuManager::OpenHome() {
    Log::Info("Home opened");
    UIController::HidePage<UIStore>();
    PlaySound();
    homeButton->InvokeAnimation();
}

void MenuManager::OpenStore() {
    Log::Info("Store opened");
    UIController::ShowPage<UIStore>();
    PlaySound();
}

void MenuManager::OpenSkin() {
    Log::Info("skin opened");
    // Without a toast instance the press still makes its sound.
    if (const auto toast = ToastMessage::Instance()) toast->Show("COMMING SOON");
    PlaySound();
}

void MenuManager::Bind(AnimatedButton& tab, ButtonAction& action, void (MenuManager::*open)()) {
    // The call goes through a pointer to a virtual method, so a subclass's override is what runs.
    tab.SetAction([self = Ref(this), open] { (*self.*open)(); });
    action.Add(this, open);
}

void MenuManager::PlaySound() const {
    if (IsPlayGlobalButtonSound) AudioController::PlayButtonSound();
}

}  // namespace Varnholt
