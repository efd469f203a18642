#include "payments/buttons/iap_custom_holder.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "payments/purchases/iap_manager.h"

namespace Varnholt::Framework {

void IAPCustomHolder::OnPurchaseButtonClicked() {
    IAPManager::BuyProduct(ProductKeyType);
}

void IAPCustomHolder::OnCreate() {
    if (purchaseButton) purchaseButton->onClick.Add(this, &IAPCustomHolder::OnPurchaseButtonClicked);
    IAPManager::SubscribeOnPurchaseModuleInitted(this, [this] { ShowPrice(); });
}

void IAPCustomHolder::OnEnable() {
    IAPManager::PurchaseCompleted.Add(this, &IAPCustomHolder::PurchaseCompleted);
}

void IAPCustomHolder::OnDisable() {
    IAPManager::PurchaseCompleted.Remove(this, &IAPCustomHolder::PurchaseCompleted);
}

void IAPCustomHolder::ShowPrice() {
    const std::optional<ProductData> product = IAPManager::GetProductData(ProductKeyType);
    if (product && priceText) priceText->SetText(product->GetLocalPrice());
}

void IAPCustomHolder::PurchaseCompleted(Core::ProductKeyType key) {
    if (key == ProductKeyType && OnPurchaseComplete) OnPurchaseComplete();
}

}  // namespace Varnholt::Framework
