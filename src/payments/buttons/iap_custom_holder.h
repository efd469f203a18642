// Binds a button and a price label to one product, and tells its screen when that product has been bought.
#pragma once

#include "engine/scene/component.h"
#include "payments/purchases/product_key_type.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class IAPCustomHolder final : public Component {
public:
    Action OnPurchaseComplete;  // heard only while the holder is enabled and its object active
    Core::ProductKeyType ProductKeyType = Core::ProductKeyType::NoAds;
    Ref<Label> priceText;
    Ref<Button> purchaseButton;

    void OnPurchaseButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPrice();
    void PurchaseCompleted(Core::ProductKeyType key);
};

}  // namespace Varnholt::Framework
