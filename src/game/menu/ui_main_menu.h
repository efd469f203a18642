// The home screen's page: coins, the level map, and the ways to the store and the no-ads offer.
#pragma once

#include "presentation/ui/ui_animations.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
}

namespace Varnholt::Framework {
class CurrencyUIPanelSimple;
}

namespace Varnholt {

class StaticMapPanel;

class UIMainMenu final : public UIPage {
public:
    static constexpr float BUTTONS_RIGHT_OFFSET_X = 300;  // how far a sliding button goes to be out of sight

    Ref<SceneObject> LoadingScreen;
    Ref<SceneObject> safeAreaRectTransform;
    Ref<SceneObject> tapToPlayRect;
    Ref<CurrencyUIPanelSimple> coinsPanel;
    Ref<Button> noAdsButton;
    Ref<StaticMapPanel> staticMapPanel;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void NoAdButton();
    void StoreButton();
    void AddCoinsButton() { StoreButton(); }
    void ForceAdPurchased();

private:
    void OnEnable() override;
    void OnDisable() override;

    UIScaleAnimation coinsLabelScalable;
};

}  // namespace Varnholt
