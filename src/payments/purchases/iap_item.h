// One product of the product list: its price, what it grants and how often it was bought.
#pragma once

#include <memory>
#include <string>

#include "core/save/save_object.h"
#include "payments/purchases/iap_remote_config_data.h"
#include "payments/purchases/product_key_type.h"

namespace Varnholt::Framework {
class RewardsSet;
}

namespace Varnholt::Framework::Core {

class IAPItem {
public:
    struct Save final : ISaveObject {
        int TimesPurchased = 0;

        bool IsPurchased() const { return TimesPurchased > 0; }
    };

    std::string androidID;
    std::string iOSID;
    std::string windowsID;
    Core::ProductKeyType productKeyType = Core::ProductKeyType::NoAds;
    Core::ProductType productType = Core::ProductType::Consumable;
    float defaultUSDPrice = 0.99f;
    std::shared_ptr<Framework::RewardsSet> rewardsSet;  // may be null

    static Ref<Save> SaveOf(Core::ProductKeyType key);

    void Init() { save = SaveOf(productKeyType); }
    // Counts the purchase, then grants the rewards.
    void OnProductPurchased();
    void OverrideDefaultPrice(const IAPRemoteConfigData::IAP* entry);

    const std::string& ID() const { return androidID; }
    Core::ProductType ProductType() const { return productType; }
    void SetProductType(Core::ProductType value) { productType = value; }
    Core::ProductKeyType ProductKeyType() const { return productKeyType; }
    void SetProductKeyType(Core::ProductKeyType value) { productKeyType = value; }
    float DefaultUSDPrice() const { return defaultUSDPrice; }
    // The price in whole cents: 4.99f merely widened would be 4.98999977.
    double ChargedAmount() const;
    int TimesPurchased() const { return save ? save->TimesPurchased : 0; }
    const std::shared_ptr<Framework::RewardsSet>& RewardsSet() const { return rewardsSet; }

private:
    Ref<Save> save;
};
BOOST_DESCRIBE_STRUCT(IAPItem::Save, (), (TimesPurchased))
BOOST_DESCRIBE_STRUCT(IAPItem, (),
                      (androidID, iOSID, windowsID, productKeyType, productType, defaultUSDPrice, rewardsSet))

}  // namespace Varnholt::Framework::Core
