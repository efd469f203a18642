/*
 * Builds a list of products that can be bought, one row for each key that has a record. The rows
 * wait until the purchase module is ready. From then on each row handles its own buy button and
 * watches for its own purchase, while the restore button serves the whole list.
 */
#include "payments/buttons/iap_example_script.h"

#include "core/startup/game_loading.h"
#include "core/utils/enum_utils.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "payments/purchases/iap_manager.h"

namespace Varnholt::Framework::Core {

void ItemPanelScript::Init(ProductKeyType productKey, const ProductData& product) {
    key = productKey;
    buyButton->Object().SetName("Buy:" + EnumName(key));
    nameText->SetText(EnumName(key));
    typeText->SetText(EnumName(product.ProductType));
    // A subscribed product shows its state instead of a price; otherwise 9.5 in EUR reads "(9.50
    // EUR)".
    priceText->SetText(IAPManager::IsSubscribed(key)
                           ? "(subscribed)"
                           : fmt::format("({0:.2f} {1})", product.Price, product.ISOCurrencyCode));
    // Covers what was owned before the row was made; OnPurchaseCompleted() adds what is bought
    // later.
    purchasedMark->SetActive(IAPManager::IsPurchased(key));
}

void ItemPanelScript::OnCreate() {
    // The key is read at the click, so the handler uses whatever Init() has set by then.
    buyButton->onClick.Add(this, [this] { IAPManager::BuyProduct(key); });
    IAPManager::PurchaseCompleted.Add(this, &ItemPanelScript::OnPurchaseCompleted);
}

void ItemPanelScript::OnPurchaseCompleted(ProductKeyType purchased) {
    if (purchased == key) purchasedMark->SetActive(true);
}

void IAPExampleScript::OnStart() {
    // Called before any row exists, so it does not wait for the purchase module.
    GameLoading::MarkAsReadyToHide();
    restoreButton->onClick.Add(&IAPManager::RestorePurchases);
    // Until then every key has the same default record.
    IAPManager::SubscribeOnPurchaseModuleInitted(this, [this] { BuildRows(); });
}

void IAPExampleScript::BuildRows() {
    for (const ProductKeyType key : EnumUtils::GetEnumArray<ProductKeyType>()) {
        if (const std::optional<ProductData> product = IAPManager::GetProductData(key)) {
            Instantiate(itemTemplate, &*content)->Init(key, *product);
        } else {
            Log::Info("Null product :{}", EnumName(key));
        }
    }
}

}  // namespace Varnholt::Framework::Core
