// What a designer tunes of the piggy bank: when it is offered, how fast it fills and how much it holds.
#pragma once

#include "engine/render/sprite.h"
#include "engine/serial/time_span.h"
#include "shell/features/main_menu_buttons.h"

namespace Varnholt::Framework {

struct PiggyBankConfig {
    RequiredLevelAsset RequiredLevel;

    // Each period is the sum of its four parts.
    int offerDurationSecond = 3;
    int offerDurationHMin = 3;
    int offerDurationHours = 3;
    int offerDurationDays = 3;
    int reappearAfterOfferEndSecond = 5;
    int reappearAfterOfferEndMin = 5;
    int reappearAfterOfferEndHours = 5;
    int reappearAfterOfferEndDays = 5;
    int reappearAfterPurchaseSecond = 7;
    int reappearAfterPurchaseMin = 7;
    int reappearAfterPurchaseHours = 7;
    int reappearAfterPurchaseDays = 7;
    bool showOnlyOnce = false;  // never offered again after a purchase

    int levelWinCoin = 100;
    int baseMaxCoins = 5000;
    int maxCoinsIncreasePerPurchase = 2000;

    // The game reads none of these five: the price is the product list's, and the pictures are the panel's.
    float basePrice = 200;
    float baseDiscountPercent = 50;
    float priceIncreaseFactor = 1.5f;
    Sprite piggyIcon;
    Sprite coinIcon;

    Sprite grayBtnIcon;   // the purchase button while the bank fills
    Sprite greenBtnIcon;  // and once it is full

    TimeSpan OfferPeriod() const {
        return {offerDurationDays, offerDurationHours, offerDurationHMin, offerDurationSecond};
    }
    TimeSpan OfferCooldown() const {
        return {reappearAfterOfferEndDays, reappearAfterOfferEndHours, reappearAfterOfferEndMin,
                reappearAfterOfferEndSecond};
    }
    TimeSpan PurchaseCooldown() const {
        return {reappearAfterPurchaseDays, reappearAfterPurchaseHours, reappearAfterPurchaseMin,
                reappearAfterPurchaseSecond};
    }
    std::int64_t Capacity(int purchasesCount) const {
        return baseMaxCoins + std::int64_t{maxCoinsIncreasePerPurchase} * purchasesCount;
    }
};
BOOST_DESCRIBE_STRUCT(PiggyBankConfig, (),
                      (RequiredLevel, offerDurationSecond, offerDurationHMin, offerDurationHours, offerDurationDays,
                       reappearAfterOfferEndSecond, reappearAfterOfferEndMin, reappearAfterOfferEndHours,
                       reappearAfterOfferEndDays, reappearAfterPurchaseSecond, reappearAfterPurchaseMin,
                       reappearAfterPurchaseHours, reappearAfterPurchaseDays, showOnlyOnce, levelWinCoin, baseMaxCoins,
                       maxCoinsIncreasePerPurchase, basePrice, baseDiscountPercent, priceIncreaseFactor, piggyIcon,
                       coinIcon, grayBtnIcon, greenBtnIcon))

}  // namespace Varnholt::Framework
