/*
 * Sets up the parts of the home page and sends its buttons on to other pages. Init prepares the
 * coins panel and the map, while OnEnable and OnDisable add and remove the same ads handler, so
 * the page listens only while enabled.
 */
#include "game/menu/ui_main_menu.h"

#include "economy/counters/currency_ui_panel_simple.h"
#include "engine/ui/button.h"
#include "game/menu/static_map_panel.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/ui/ui_controller.h"
#include "services/ads/ads_manager.h"
#include "shell/offers/ui_iap_offer.h"
#include "shell/store/ui_store.h"

namespace Varnholt {

void UIMainMenu::OnEnable() {
    AdsManager::ForcedAdDisabled.Add(this, &UIMainMenu::ForceAdPurchased);
}

void UIMainMenu::OnDisable() {
    AdsManager::ForcedAdDisabled.Remove(this, &UIMainMenu::ForceAdPurchased);
}

void UIMainMenu::Init() {
    // Made here because PlayShowAnimation uses it, so Init has to come before the first showing.
    coinsLabelScalable = UIScaleAnimation(*coinsPanel);
    coinsPanel->Init();
    staticMapPanel->Init();
    noAdsButton->onClick.Add(this, &UIMainMenu::NoAdButton);
    NotchSaveArea::RegisterRectTransform(*safeAreaRectTransform);
}

void UIMainMenu::PlayShowAnimation() {
    coinsLabelScalable.Show(1.1f, 0.5f);
    // The page counts as opened at once, without waiting for the coins label to finish scaling.
    UIController::OnPageOpened(this);
}

void UIMainMenu::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

void UIMainMenu::NoAdButton() {
    UIController::ShowPage<UINoAdsPopUp>();
    AudioController::PlayButtonSound();
}

void UIMainMenu::StoreButton() {
    UIController::ShowPage<UIStore>();
    AudioController::PlayButtonSound();
}

void UIMainMenu::ForceAdPurchased() {
    noAdsButton->Object().SetActive(false);
}

}  // namespace Varnholt
