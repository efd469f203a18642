/*
 * Ties a button and a label to one product. Clicks go to IAPManager, and changes of price, offer
 * or sale state all end in ShowSaleState(), which redraws both controls from the current values.
 * Sale changes are followed from creation on, purchases only between OnEnable() and OnDisable().
 */
#include "payments/buttons/iap_custom_holder.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "payments/purchases/iap_manager.h"

namespace Varnholt::Framework {

void IAPCustomHolder::OnPurchaseButtonClicked() {
    IAPManager::BuyProduct(ProductKeyType);
}

void IAPCustomHolder::SetOffered(bool isOffered) {
    offered = isOffered;
    ShowSaleState();
}

void IAPCustomHolder::OnCreate() {
    if (purchaseButton) purchaseButton->onClick.Add(this, &IAPCustomHolder::OnPurchaseButtonClicked);
    // Has to be read before ShowSaleState() first runs, since that writes `price` back to the
    // label and would blank it.
    if (priceText) price = priceText->Text();
    IAPManager::SubscribeOnPurchaseModuleInitted(this, [this] { ShowPrice(); });
    // For the holder's whole life: a payment may settle while its screen is closed.
    IAPManager::SaleChanged.Add(this, &IAPCustomHolder::ShowSaleState);
    ShowSaleState();
}

void IAPCustomHolder::OnEnable() {
    IAPManager::PurchaseCompleted.Add(this, &IAPCustomHolder::PurchaseCompleted);
}

void IAPCustomHolder::OnDisable() {
    IAPManager::PurchaseCompleted.Remove(this, &IAPCustomHolder::PurchaseCompleted);
}

void IAPCustomHolder::ShowPrice() {
    const std::optional<ProductData> product = IAPManager::GetProductData(ProductKeyType);
    // Without a record the text held so far stays.
    if (product) price = product->GetLocalPrice();
    ShowSaleState();
}

void IAPCustomHolder::ShowSaleState() {
    if (purchaseButton) purchaseButton->SetInteractable(offered && IAPManager::IsOnSale(ProductKeyType));
    if (!priceText) return;
    // `price` is kept while the pending text shows, so it returns once the hold ends.
    priceText->SetText(IAPManager::IsHeldBack(ProductKeyType) ? std::string(kPendingText) : price);
}

void IAPCustomHolder::PurchaseCompleted(Core::ProductKeyType key) {
    // The event carries the key of whichever product was bought, so others are filtered out.
    if (key == ProductKeyType && OnPurchaseComplete) OnPurchaseComplete();
}

}  // namespace Varnholt::Framework
