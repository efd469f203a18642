/*
 * Finds the sprite for an amount by walking limits in ascending order, so Init has to sort them
 * and settle the fallback sprite before the lookups are used.
 */
#include "economy/currency/currency_reward_preview_settings.h"

#include <algorithm>

#include "economy/currency/currency.h"

namespace Varnholt::Framework {

void CurrencyRewardPreviewSettings::Init(const Currency& currency) {
    defaultPreviewSprite = previewSprite ? previewSprite : currency.icon;
    std::ranges::stable_sort(overrides, {}, &PreviewOverride::maxAmount);
}

Sprite CurrencyRewardPreviewSettings::GetOverrideSprite(int amount) const {
    for (const PreviewOverride& each : overrides) {
        // The limit itself is excluded: with limits 100 and 500, an amount of 100 gets the second
        // sprite, and so does 500 or more.
        if (amount < each.maxAmount) return each.sprite;
    }
    return overrides.empty() ? defaultPreviewSprite : overrides.back().sprite;
}

std::shared_ptr<CurrencyRewardPreviewSettings::Preview> CurrencyRewardPreviewSettings::GetPreview(
    const CurrencyAmount& currencyAmount) const {
    return std::make_shared<Preview>(GetOverrideSprite(currencyAmount.amount), currencyAmount.FormattedPrice(),
                                     RewardType::Coins);
}

}  // namespace Varnholt::Framework
