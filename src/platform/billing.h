// The device's app store, as far as it knows prices and what the player owns. Nothing is bought through it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct StoreProduct {
    enum class Kind { Consumable = 0, NonConsumable = 1, Subscription = 2 };

    std::string id;
    Kind kind = Kind::Consumable;
    double price = 0;
    std::string currencyCode;
    bool isOwned = false;  // for a subscription: while it runs
};

class Billing {
public:
    using Reply = std::function<void(std::vector<StoreProduct>)>;

    virtual ~Billing() = default;

    // Answers, at once or in a later frame, with the store's records of those of the products that it sells.
    virtual void Fetch(std::vector<StoreProduct> products, Reply reply) = 0;
};

// For a device without an app store: every product costs its list price.
class ListPriceBilling final : public Billing {
public:
    void Fetch(std::vector<StoreProduct> products, Reply reply) override { reply(std::move(products)); }
};

}  // namespace platform
