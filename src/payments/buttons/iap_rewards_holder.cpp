/*
 * Ties one product's offer to the purchase events. OnStart hands the key to the button,
 * OnIAPManagerLoaded then fetches the save and the product data, and the offer hides itself when a
 * check finds nothing left to sell. IsNonConsumable answers false until that data is there.
 */
#include "payments/buttons/iap_rewards_holder.h"

#include "payments/buttons/iap_button.h"
#include "payments/purchases/iap_manager.h"

namespace Varnholt::Framework::Core {

void IAPRewardsHolder::OnCreate() {
    // For the holder's whole life: a grant at launch or in the background may come while its page is closed.
    IAPManager::SaleChanged.Add(this, &IAPRewardsHolder::HideIfOwned);
}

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

    // For a non-consumable either record is enough, the manager's or the save's. A consumable that
    // was bought before stays on sale unless IsOwned or CheckDisableState says otherwise.
    const bool isOwned = IAPManager::IsPurchased(productKey) || save->IsPurchased();
    if ((IsNonConsumable() && isOwned) || IAPManager::IsOwned(productKey)) {
        Object().SetActive(false);
        OnCheckedRewardPurchased();
    } else if (CheckDisableState()) {
        OnCheckedRewardPurchased();
        Object().SetActive(false);
    }
}

void IAPRewardsHolder::HideIfOwned() {
    if (IAPManager::IsOwned(productKey)) Object().SetActive(false);
}

void IAPRewardsHolder::OnPurchaseComplete(ProductKeyType key) {
    if (!isPageActive) return;
    if ((key == productKey && IsNonConsumable()) || CheckDisableState()) Object().SetActive(false);
}

}  // namespace Varnholt::Framework::Core
