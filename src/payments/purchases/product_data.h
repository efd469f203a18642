// The price of one product, as a screen shows it.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>

#include "payments/purchases/product_key_type.h"
#include "platform/billing.h"

namespace Varnholt::Framework::Core {

// A default record is a consumable that costs USD 0.00.
struct ProductData {
    Core::ProductType ProductType = Core::ProductType::Consumable;
    double Price = 0;
    std::string ISOCurrencyCode = "USD";
    bool IsSubscribed = false;
    // Of the constructors, only the one taking a StoreProduct fills this;
    // StoreConnection::IsSubscribed depends on it.
    std::optional<platform::StoreProduct> Product;  // when the record came from the store

    ProductData() = default;
    explicit ProductData(Core::ProductType type) : ProductType(type) {}
    ProductData(Core::ProductType type, double price, std::string isoCurrencyCode, bool isSubscribed)
        : ProductType(type), Price(price), ISOCurrencyCode(std::move(isoCurrencyCode)), IsSubscribed(isSubscribed) {}
    // The cast needs both enums to number their kinds alike: 0 consumable, 1 non-consumable, 2
    // subscription.
    explicit ProductData(const platform::StoreProduct& product)
        : ProductType(static_cast<Core::ProductType>(product.kind)),
          Price(product.price),
          ISOCurrencyCode(product.currencyCode),
          Product(product) {}

    // The code comes first and two decimals follow in every currency: 4.5 in EUR gives "EUR 4.50".
    std::string GetLocalPrice() const { return fmt::format("{0} {1:.2f}", ISOCurrencyCode, Price); }
};

}  // namespace Varnholt::Framework::Core
