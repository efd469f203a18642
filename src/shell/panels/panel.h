// The keys by which a scene's panels are asked for. A scene holds only some of them.
#pragma once

#include <boost/describe/enum.hpp>

#include "varnholt.h"

namespace Varnholt::Framework {

BOOST_DEFINE_ENUM_CLASS(Panel, HOME, SETTINGS, CART_SCREEN, REMOVE_AD_SCREEN, REWARDED_SCREEN, REMOVE_AD_30MIN_SCREEN,
                        LANGUAGE_SCREEN, SETTING_SCREEN, NO_COIN_SCREEN, PIGGY_BANK_SCREEN, SPIN_WHEEL, LUCKY_LADDER,
                        PRIVILAGE, SALE_SEASON, SALE_WELCOME, SALE_WEEKEND, PRIVILEGE_PURCHASE_SCREEN, TIC_TAC,
                        ICE_LAND, Theme)

}  // namespace Varnholt::Framework
