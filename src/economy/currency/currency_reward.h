// The reward that pays currency.
#pragma once

#include "economy/currency/currency_amount.h"
#include "economy/rewards/reward.h"

namespace Varnholt::Framework {

class CurrencyReward : public Core::Reward {
public:
    std::vector<CurrencyAmount> currencies;
    std::string analyticsSource;  // when set, a grant is reported once more under this name

    CurrencyReward() = default;
    explicit CurrencyReward(std::vector<CurrencyAmount> currencies, std::string analyticsSource = {})
        : currencies(std::move(currencies)), analyticsSource(std::move(analyticsSource)) {}

    const std::vector<CurrencyAmount>& Currencies() const { return currencies; }
    // Of the first entry of that type; 0 when there is none.
    int GetAmount(CurrencyType currencyType) const;

    void ApplyReward() override;
    RewardPreviews GetRewardPreviews() const override;
};
BOOST_DESCRIBE_STRUCT(CurrencyReward, (), (currencies, analyticsSource))

}  // namespace Varnholt::Framework
