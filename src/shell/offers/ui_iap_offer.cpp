/*
 * Shows and hides an offer page in two layers, a fading background and an optional panel that
 * scales in over it. Opening runs the fade first and starts the panel from its callback; closing
 * runs both together. The close button, a click on the background and a completed purchase all end
 * in Hide, which leaves the closing to the UI controller.
 */
#include "shell/offers/ui_iap_offer.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "payments/purchases/iap_manager.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/ui/ui_controller.h"
#include "presentation/ui/ui_utils.h"
#include "services/ads/ads_manager.h"
#include "shell/animation/ui_effects_toolkit.h"
#include "shell/offers/no_ads_collision_sequence.h"

namespace Varnholt::Framework {
namespace {

constexpr float kOvershoot = 1.1f;
// In seconds.
constexpr float kFade = 0.2f;
constexpr float kPopIn = 0.3f;
constexpr float kPopOut = 0.4f;

}  // namespace

// Paired with OnDisable, so the page listens for purchases only while it is enabled.
void UIIAPOffer::OnEnable() {
    IAPManager::PurchaseCompleted.Add(this, &UIIAPOffer::OnPurchaseCompleted);
}

void UIIAPOffer::OnDisable() {
    IAPManager::PurchaseCompleted.Remove(this, &UIIAPOffer::OnPurchaseCompleted);
}

void UIIAPOffer::Init() {
    backFade = UIFadeAnimation(*this);
    UIExtensions::AddEvent(*backgroundImage, PointerEventType::Click,
                           [this](const PointerEvent& event) { OnBackgroundClicked(event); });
    smallCloseButton->onClick.Add(this, &UIIAPOffer::OnCloseButtonClicked);

    // Both layers start out hidden, so that the first opening has something to animate from.
    backFade.Hide(kFade, 0, true);
    if (panelScalable) panelScalable->Hide(kOvershoot, kPopOut, 0, true);
}

void UIIAPOffer::PlayShowAnimation() {
    UIPage::PlayShowAnimation();
    backFade.Show(kFade, 0, false, [this] {
        if (panelScalable) panelScalable->Show(kOvershoot, kPopIn);
    });
    // The opening is reported at once, while the closing is reported only when its animation ends.
    UIController::OnPageOpened(this);
    AdsManager::HideBanner();
}

void UIIAPOffer::PlayHideAnimation() {
    UIPage::PlayHideAnimation();
    const SimpleCallback reportClosed = [this] { UIController::OnPageClosed(this); };
    // Just one of the two hides carries the report. With a panel it is the panel's, because that
    // takes 0.4 seconds against 0.2 for the fade and so finishes last.
    backFade.Hide(kFade, 0, false, panelScalable ? SimpleCallback() : reportClosed);
    if (panelScalable) panelScalable->Hide(kOvershoot, kPopOut, 0, false, reportClosed);
    AdsManager::ShowBanner();
}

bool UIIAPOffer::IsOpened() const {
    return canvas && canvas->Enabled();
}

void UIIAPOffer::Show() {
    UIController::ShowPage(this);
}

void UIIAPOffer::Hide() {
    UIController::HidePage(this);
}

void UIIAPOffer::OnCloseButtonClicked() {
    AudioController::PlayCloseButtonSound();
    Hide();
}

void UIIAPOffer::OnPurchaseCompleted(ProductKeyType /*product*/) {
    // A purchase can complete while the page is enabled but closed, and then there is nothing to
    // hide.
    if (IsOpened()) Hide();
}

void UINoAdsPopUp::PlayShowAnimation() {
    UIIAPOffer::PlayShowAnimation();
    // The cartoon and the effects start over at each opening, and either may be absent.
    if (const auto cartoon = Object().GetComponentInChildren<NoAdsCollisionSequence>()) cartoon->Restart();
    for (const auto& effects : Object().GetComponentsInChildren<UIEffectsToolkit>()) effects->PlayCurrentEffect();
}

}  // namespace Varnholt::Framework
