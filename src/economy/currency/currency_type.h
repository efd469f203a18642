// The currencies of the game. The number is part of a save object's name; the name is used in remote configuration,
// sprite tags and analytics.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

enum class CurrencyType { Coins = 0 };
BOOST_DESCRIBE_ENUM(CurrencyType, Coins)

}  // namespace Varnholt::Framework
