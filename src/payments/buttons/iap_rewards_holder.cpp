#include "payments/buttons/iap_rewards_holder.h"

#include "payments/buttons/iap_button.h"
#include "payments/purchases/iap_manager.h"

namespace Varnholt::Framework::Core {

void IAPRewardsHolder::OnStart() {
    InitializeComponents();
    purchaseButton->Init(productKey);
}

void IAPRewardsHolder::OnEnable() {
    IAPManager::PurchaseCompleted.Add(this, &IAPRewardsHolder::OnPurchaseComplete);
}

void IAPRewardsHolder::OnDisable() {
    IAPManager::PurchaseCompleted.Remove(this, &IAPRewardsHolder::OnPurchaseComplete);
}

void IAPRewardsHolder::OnIAPManagerLoaded() {
    save = IAPItem::SaveOf(productKey);
    product = IAPManager::GetProductData(productKey);
    purchaseButton->UpdateState(product);

    if (IsNonConsumable() && (IAPManager::IsPurchased(productKey) || save->IsPurchased())) {
        Object().SetActive(false);
        OnCheckedRewardPurchased();
    } else if (CheckDisableState()) {
        OnCheckedRewardPurchased();
        Object().SetActive(false);
    }
}

void IAPRewardsHolder::OnPurchaseComplete(ProductKeyType key) {
    if (!isPageActive) return;
    if ((key == productKey && IsNonConsumable()) || CheckDisableState()) Object().SetActive(false);
}

}  // namespace Varnholt::Framework::Core
