// Binds a button and a price label to one product, and tells its screen when that product has been bought. While the
// product is not on sale, the button can't be tapped, and while a pending payment holds it back the label says so.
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
    static constexpr std::string_view kPendingText = "Pending";

    Action OnPurchaseComplete;  // heard only while the holder is enabled and its object active
    Core::ProductKeyType ProductKeyType = Core::ProductKeyType::NoAds;
    Ref<Label> priceText;
    Ref<Button> purchaseButton;

    void OnPurchaseButtonClicked();
    // Whether the screen would sell the product now, as the piggy bank does only once it is full.
    void SetOffered(bool isOffered);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPrice();
    void ShowSaleState();
    void PurchaseCompleted(Core::ProductKeyType key);

    bool offered = true;
    std::string price;  // the label's own text until the facade is ready
};

}  // namespace Varnholt::Framework
