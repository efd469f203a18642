// Sells a rewards set for coins, once or again and again.
#pragma once

#include "core/save/simple_saves.h"
#include "economy/currency/currency_amount.h"
#include "economy/rewards/rewards_holder.h"

namespace Varnholt::Framework {

class UICurrencyButton;

class CurrencyRewardsHolder final : public RewardsHolder {
public:
    std::string rewardID;  // part of the save object's name
    Ref<UICurrencyButton> currencyButton;
    CurrencyAmount price;
    bool disableAfterPurchase = false;

private:
    void OnStart() override;
    void OnPurchased();

    Ref<SimpleBoolSave> save;  // bought
};

}  // namespace Varnholt::Framework
