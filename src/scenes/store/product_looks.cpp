/*
 * Picks a title and a picture for a product key; the coin heaps take their title from the coin
 * amount in the product's reward set, read through IAPManager.
 */
#include "scenes/store/product_looks.h"

#include "payments/purchases/iap_item.h"
#include "payments/purchases/iap_manager.h"
#include "payments/toolbox/helper_funcs.h"

namespace Varnholt {

ProductLook LookOf(ProductKeyType key) {
    using enum ProductKeyType;
    // Each art name is a literal, so the view in ProductLook outlives this call.
    const auto coins = [key](std::string_view art) { return ProductLook{CoinsOf(key) + " coins", art}; };
    switch (key) {
        case GoldSmall: return coins("coin");
        case GoldMedium: return coins("coins_small");
        case GoldBig: return coins("coins_medium");
        case GoldBig1: return coins("coins_large");
        case GoldExtraBg: return coins("coin_bag");
        case GoldMega: return coins("coin_chest");
        case StarterPack: return {"Starter pack", "gift_box"};
        case MiniPack: return {"Long evening", "heart_infinite"};
        case PUPack: return {"Toolbox", "power_ups/hammer"};
        case Privilege: return {"Big heart", "heart"};
        case PiggyBank: return {"Piggy bank", "piggy_bank"};
        case NoAds: return {"No ads", "icons/no_ads"};
        default: return {"Special offer", "gift_box"};
    }
}

// A product that the list lacks passes a null reward set on to GetGoldRewardCount, so the null
// item itself is not read.
std::string CoinsOf(ProductKeyType key) {
    const IAPItem* item = IAPManager::GetIAPItem(key);
    return HelperFuncs::NumberToDotNumber(IAPManager::GetGoldRewardCount(item ? item->RewardsSet().get() : nullptr));
}

}  // namespace Varnholt
