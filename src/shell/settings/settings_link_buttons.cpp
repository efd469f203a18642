/*
 * Carries out the clicks that open a link, restore purchases or quit. With an empty address a
 * click does nothing, not even play the sound.
 */
#include "shell/settings/settings_link_buttons.h"

#include "engine/app/application.h"
#include "engine/app/device.h"
#include "payments/purchases/iap_manager.h"
#include "platform/url_opener.h"
#include "presentation/audio/audio_controller.h"
#include "services/monetization/monetization.h"

namespace Varnholt::Framework {
namespace {

void OpenLink(const std::string& url) {
    if (url.empty()) return;
    Device().urlOpener->Open(url);
    AudioController::PlayButtonSound();
}

}  // namespace

void SettingsLinkButton::OnClick() {
    OpenLink(url);
}

void SettingsPrivacyButton::Init() {
    // The settings are tested before the link is read through them. If monetization is inactive or
    // has none, the address stays empty and the row is hidden below.
    if (Monetization::IsActive() && Monetization::Settings()) url = Monetization::Settings()->PrivacyLink();
    if (url.empty()) Object().SetActive(false);
}

void SettingsPrivacyButton::OnClick() {
    OpenLink(url);
}

void SettingsTermsButton::OnClick() {
    OpenLink(url);
}

void SettingsRestoreButton::OnClick() {
    IAPManager::RestorePurchases();
    AudioController::PlayButtonSound();
}

void SettingsExitButton::OnClick() {
    AudioController::PlayButtonSound();
    Application::Quit();
}

}  // namespace Varnholt::Framework
