// The five power-ups. The names are part of their save keys.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt {

enum class PUType { FreezeTimer, Hammer, Magnet, Hint, PreviewLine };
BOOST_DESCRIBE_ENUM(PUType, FreezeTimer, Hammer, Magnet, Hint, PreviewLine)

// A price that is paid in power-ups.
struct PUPrice {
    PUType powerUpType = PUType::FreezeTimer;
    int amount = 0;

    PUType PowerUpType() const { return powerUpType; }
    int Amount() const { return amount; }
};
BOOST_DESCRIBE_STRUCT(PUPrice, (), (powerUpType, amount))

}  // namespace Varnholt
