// The products that the game knows, and how long each kind lasts.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Saves go by these names and the payment server by these numbers: change neither.
enum class ProductKeyType {
    NoAds = 0,
    StarterPack = 1,
    GoldSmall = 2,
    GoldMedium = 3,
    GoldBig = 4,
    PUPack = 5,
    SmallPUPack = 6,
    MediumPUPack = 7,
    LargePUPack = 8,
    RemoveAdsOneMonth = 9,
    RemoveAdsOneYear = 10,
    RemoveAdsUnlimated = 11,
    PiggyBank = 12,
    MansoonPack = 13,
    SummerPack = 14,
    FestivalPack = 15,
    WinterPack = 16,
    GoldExtraBg = 17,
    Privilege = 18,
    LevelFailed = 19,
    SalePack = 20,
    MiniPack = 21,
    GoldMega = 22,
    GoldBig1 = 23,
    GoldBig2 = 24,
    GoldBig3 = 25,
    GoldBig4 = 26,
};
BOOST_DESCRIBE_ENUM(ProductKeyType, NoAds, StarterPack, GoldSmall, GoldMedium, GoldBig, PUPack, SmallPUPack,
                    MediumPUPack, LargePUPack, RemoveAdsOneMonth, RemoveAdsOneYear, RemoveAdsUnlimated, PiggyBank,
                    MansoonPack, SummerPack, FestivalPack, WinterPack, GoldExtraBg, Privilege, LevelFailed, SalePack,
                    MiniPack, GoldMega, GoldBig1, GoldBig2, GoldBig3, GoldBig4)

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
BOOST_DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription)

}  // namespace Varnholt::Framework::Core
