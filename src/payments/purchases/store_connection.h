// The purchase facade's line to the device's app store: local prices, what the player owns there, and restoring it.
#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "payments/purchases/product_data.h"

namespace Varnholt::Framework::Core {

class IAPSettings;

class StoreConnection final : public Tracked {
public:
    // Tells IAPManager when the records have come, which may be before this returns.
    void Init(std::shared_ptr<IAPSettings> productList);
    // Grants the lasting products that the store has on record and the save has not.
    void RestorePurchases();

    std::optional<ProductData> GetProductData(ProductKeyType key) const;
    bool IsSubscribed(ProductKeyType key) const;
    // A lasting product counts whether it was paid in the store or by deposit.
    bool IsPurchased(std::string_view id) const;

private:
    void Fetch(void (*then)(StoreConnection&));
    void GrantMissingProducts();
    const platform::StoreProduct* Find(std::string_view id) const;

    std::shared_ptr<IAPSettings> settings;
    std::vector<platform::StoreProduct> products;
};

}  // namespace Varnholt::Framework::Core
