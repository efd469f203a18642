// Pages that present one offer over the screen. The banner is away while one is open, and any purchase closes it.
#pragma once

#include <optional>

#include "payments/purchases/product_key_type.h"
#include "presentation/ui/ui_animations.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class Image;
struct PointerEvent;
}  // namespace engine

namespace Varnholt::Framework {

class UIIAPOffer : public UIPage, public IPopupWindow {
public:
    Ref<Image> backgroundImage;
    std::optional<UIScaleAnimation> panelScalable;
    Ref<Button> smallCloseButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    bool IsOpened() const override;

    void Show();
    void Hide();
    void OnCloseButtonClicked();
    void OnBackgroundClicked(const PointerEvent& /*event*/) { Hide(); }
    void OnPurchaseCompleted(ProductKeyType product);

private:
    void OnEnable() override;
    void OnDisable() override;

    UIFadeAnimation backFade;
};

// The offer to remove advertisements, which opens with a cartoon.
class UINoAdsPopUp final : public UIIAPOffer {
public:
    void PlayShowAnimation() override;
};

}  // namespace Varnholt::Framework
