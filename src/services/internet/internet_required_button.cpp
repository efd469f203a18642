/*
 * Lays an invisible blocker over a button and switches it on while the device is offline, so that
 * a click gives a toast, a haptic and a sound. The state arrives by one delayed look and by the
 * checker's event; UpdateState sets the blocker and passes the state on to UpdateSprite. The
 * sprite controller supplies the shared sprites and, on the same event, refreshes sprites but not
 * blockers.
 */
#include "services/internet/internet_required_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"
#include "services/toast/toast_message.h"

namespace Varnholt::Framework {

void InternetRequiredButton::OnCreate() {
    if (!IsInternetButton) return;
    button = GetComponent<Button>();
    buttonImage = GetComponent<Image>();
    CreateBlocker();
    // A delayed call, unlike a routine, survives the hiding of the button's page.
    CallAfter(DelayCall, [this] { UpdateState(InternetCheckerService::IsInternetAvailable()); });
    InternetCheckerService::OnInternetStateChanged.Add(this, &InternetRequiredButton::UpdateState);
}

void InternetRequiredButton::CreateBlocker() {
    blocker = Object().AddChild("InternetBlocker");
    blocker->SetActive(false);
    blocker->Stretch();
    // Zero alpha keeps the button's own picture visible through the blocker.
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    blocker->AddComponent<Button>()->onClick.Add(this, &InternetRequiredButton::OnBlockedClick);
}

void InternetRequiredButton::UpdateState(bool hasInternet) {
    if (blocker) blocker->SetActive(!hasInternet);
    UpdateSprite(hasInternet);
}

void InternetRequiredButton::UpdateSprite(bool hasInternet) {
    // Also empty when IsInternetButton is off, as OnCreate then returns before looking it up, so
    // RefreshAll changes nothing on such a button.
    if (!buttonImage) return;
    if (UseCustomSprites) {
        buttonImage->SetSprite(hasInternet ? InternetOnSprite : InternetOffSprite);
        return;
    }
    const auto sprites = InternetButtonSpriteController::Instance();
    // A button that is not interactable keeps its present sprite here, whereas the custom sprites
    // above are set regardless.
    if (!sprites || !button || !button->Interactable()) return;
    const Sprite& online = IsAdsButton ? sprites->InternetWatchAdsSprite : sprites->InternetOnSprite;
    buttonImage->SetSprite(hasInternet ? online : sprites->InternetOffSprite);
}

void InternetRequiredButton::OnBlockedClick() {
    if (const auto toasts = ToastMessage::Instance()) toasts->Show(NoInternetMessage);
    Haptic::Play(Haptic::HAPTIC_HARD);
    AudioController::PlayButtonSound();
}

void InternetButtonSpriteController::OnCreate() {
    instance = this;
    InternetCheckerService::OnInternetStateChanged.Add(this, &InternetButtonSpriteController::RefreshAll);
}

void InternetButtonSpriteController::RefreshAll(bool isConnected) {
    for (const auto& button : Scenes::FindAll<InternetRequiredButton>(true)) button->UpdateSprite(isConnected);
}

}  // namespace Varnholt::Framework
