/*
 * Holds the store's latest product records and answers ownership and price questions from them.
 * Fetch sends the product list to the real or the fake store, keeps the reply and then runs the
 * next step: reporting readiness after Init, or granting missing products after a restore.
 */
#include "payments/purchases/store_connection.h"

#include <algorithm>

#include "engine/app/device.h"
#include "payments/purchases/iap_manager.h"
#include "payments/purchases/iap_settings.h"

namespace Varnholt::Framework::Core {

using platform::StoreProduct;

void StoreConnection::Init(std::shared_ptr<IAPSettings> productList) {
    settings = std::move(productList);
    Fetch([](StoreConnection&) { IAPManager::OnModuleInitialized(); });
}

void StoreConnection::RestorePurchases() {
    Fetch([](StoreConnection& connection) { connection.GrantMissingProducts(); });
}

std::optional<ProductData> StoreConnection::GetProductData(ProductKeyType key) const {
    const IAPItem* item = IAPManager::GetIAPItem(key);
    const StoreProduct* product = item ? Find(item->ID()) : nullptr;
    return product ? std::optional(ProductData(*product)) : std::nullopt;
}

bool StoreConnection::IsSubscribed(ProductKeyType key) const {
    const std::optional<ProductData> data = GetProductData(key);
    // Product is set whenever data is, since GetProductData builds its record from a StoreProduct.
    return data && data->ProductType == ProductType::Subscription && data->Product->isOwned;
}

bool StoreConnection::IsPurchased(std::string_view id) const {
    const IAPItem* item = IAPManager::GetIAPItem(id);
    // The saved count decides first, as a product paid for through the deposit screen is counted
    // there.
    if (item && item->ProductType() == ProductType::NonConsumable && item->TimesPurchased() > 0) return true;
    const StoreProduct* product = Find(id);
    return product && product->isOwned;
}

void StoreConnection::Fetch(void (*then)(StoreConnection&)) {
    std::vector<StoreProduct> listed;
    for (const IAPItem& item : settings->StoreItems()) {
        listed.push_back({item.ID(), static_cast<StoreProduct::Kind>(item.ProductType()), item.ChargedAmount(), "USD"});
    }
    platform::ListPriceBilling fakeStore;
    platform::Billing& store = settings->UseFakeStore() ? fakeStore : *Device().billing;
    store.Fetch(std::move(listed), [self = Ref(this), then](std::vector<StoreProduct> records) {
        // An answer that arrives after the connection is gone is dropped.
        if (!self) return;
        self->products = std::move(records);
        then(*self);
    });
}

void StoreConnection::GrantMissingProducts() {
    // Works on a copy, because a grant runs listeners, and one that starts another fetch could
    // replace the records during the loop.
    for (const StoreProduct& product : std::vector(products)) {
        IAPItem* item = IAPManager::GetIAPItem(product.id);
        const bool lasts = product.kind != StoreProduct::Kind::Consumable;
        // The zero count keeps a repeated restore from granting the same product again.
        if (item && lasts && product.isOwned && item->TimesPurchased() == 0) IAPManager::OnPurchaseCompleted(*item);
    }
}

const StoreProduct* StoreConnection::Find(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

}  // namespace Varnholt::Framework::Core
