// Offers a product's rewards for money, and hides once the product is owned, however it was granted, or its rewards no
// longer apply.
#pragma once

#include "economy/rewards/rewards_holder.h"
#include "payments/purchases/iap_item.h"
#include "payments/purchases/product_data.h"

namespace Varnholt::Framework::Core {

class IAPButton;

class IAPRewardsHolder final : public RewardsHolder {
public:
    Event<> OnCheckedRewardPurchased;  // when OnIAPManagerLoaded finds nothing left to sell
    ProductKeyType productKey = ProductKeyType::NoAds;
    Ref<IAPButton> purchaseButton;

    // For the screen to call once the purchase facade is ready.
    void OnIAPManagerLoaded();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPurchaseComplete(ProductKeyType key);
    void HideIfOwned();
    bool IsNonConsumable() const { return product && product->ProductType == ProductType::NonConsumable; }

    Ref<IAPItem::Save> save;
    std::optional<ProductData> product;
};

}  // namespace Varnholt::Framework::Core
