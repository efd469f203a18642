/*
 * Ties a product to its saved purchase count and lets the remote config replace its price; Init
 * must run before a purchase is counted.
 */
#include "payments/purchases/iap_item.h"

#include <fmt/core.h>

#include <cmath>

#include "core/save/save_controller.h"
#include "economy/rewards/rewards_set.h"

namespace Varnholt::Framework::Core {

Ref<IAPItem::Save> IAPItem::SaveOf(Core::ProductKeyType key) {
    return SaveController::GetSaveObject<Save>(fmt::format("iap_{0}", EnumName(key)));
}

void IAPItem::OnProductPurchased() {
    ++save->TimesPurchased;
    if (rewardsSet) rewardsSet->ApplyReward();
}

void IAPItem::OverrideDefaultPrice(const IAPRemoteConfigData::IAP* entry) {
    if (entry) defaultUSDPrice = entry->price;
}

double IAPItem::ChargedAmount() const {
    constexpr double kCentsPerDollar = 100;
    // 4.99f times 100 is about 498.99998, which rounds to 499 and divides to 4.99.
    return std::round(defaultUSDPrice * kCentsPerDollar) / kCentsPerDollar;
}

}  // namespace Varnholt::Framework::Core
