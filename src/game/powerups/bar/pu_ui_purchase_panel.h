// Sells a power-up that has run out. The level's clock stands still while it is open.
#pragma once

#include "game/powerups/pu_type.h"
#include "presentation/tween/tween_case.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {
class CurrencyUIPanelSimple;
}

namespace Varnholt {

class PUSettings;
class WatchAdsPower;

class PUUIPurchasePanel final : public UIPage, public IPopupWindow, public IPausePopup {
public:
    Ref<SceneObject> safeAreaTransform;
    Ref<SceneObject> panel;
    Vec2 hidePos{0};
    Ref<Image> powerUpPurchasePreview;
    Ref<Label> powerUpPurchaseAmountText;
    Ref<Label> powerVideoAmountText;
    Ref<Label> powerUpPurchaseDescriptionText;
    Ref<Label> powerUpPurchasePriceText;
    Ref<Image> powerUpPurchaseIcon;  // of the currency
    Ref<Button> smallCloseButton;
    Ref<Button> bigCloseButton;
    Ref<Button> purchaseButton;
    Ref<Button> purchaseRVButton;  // hidden at every opening
    Ref<CurrencyUIPanelSimple> currencyPanel;

    // The settings are those of the scene's database.
    static void Show(const PUSettings& settings);

    bool IsOpened() const override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnPurchasePUButtonClicked();
    void OnPurchaseRVButtonClicked();
    void OnCloseButtonClicked();

private:
    void OnCreate() override;
    void ShowOffer();
    void OnVideoWatched();
    TweenCasePtr SlideTo(Vec2 position, Ease::Type easing);

    const PUSettings* settings = nullptr;
    Vec2 showPos{0};
    Ref<WatchAdsPower> watchAdsPower;
    TweenCasePtr slide;
};

}  // namespace Varnholt
