// Which picture stands for an amount of a currency: a few coins, a pile, a chest.
#pragma once

#include "economy/currency/currency_amount.h"
#include "economy/rewards/reward_preview.h"

namespace Varnholt::Framework {

class CurrencyRewardPreviewSettings {
public:
    static constexpr int DEFAULT_SORING_ORDER = 10;

    struct PreviewOverride {
        int maxAmount = 0;  // the sprite serves amounts below this
        Sprite sprite;
        BOOST_DESCRIBE_CLASS(PreviewOverride, (), (maxAmount, sprite), (), ())
    };

    struct Preview final : RewardPreview {
        Preview(Sprite icon, std::string text, RewardType type)
            : RewardPreview(std::move(icon), std::move(text), DEFAULT_SORING_ORDER, {}, type) {}
    };

    Sprite previewSprite;  // without one, the currency's icon
    std::vector<PreviewOverride> overrides;

    // Also puts the overrides in ascending order.
    void Init(const Currency& currency);

    // The last override also serves every larger amount.
    Sprite GetOverrideSprite(int amount) const;
    std::shared_ptr<Preview> GetPreview(const CurrencyAmount& currencyAmount) const;

private:
    Sprite defaultPreviewSprite;
};
BOOST_DESCRIBE_STRUCT(CurrencyRewardPreviewSettings, (), (previewSprite, overrides))

}  // namespace Varnholt::Framework
