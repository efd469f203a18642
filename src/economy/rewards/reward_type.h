// The kinds of reward row, and of flight to a counter.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

enum class RewardType {
    Coins = 0,
    Power1 = 1,  // hints
    Power2 = 2,  // hammers
    Power3 = 3,  // magnets
    Power4 = 4,  // minutes of unlimited lives
    Power5 = 5,  // lives
    Power6 = 6,  // this one and the rest grant nothing
    Power7 = 7,
    Power8 = 8,
    Piggy = 9,
    Question = 10,
};
BOOST_DESCRIBE_ENUM(RewardType, Coins, Power1, Power2, Power3, Power4, Power5, Power6, Power7, Power8, Piggy, Question)

}  // namespace Varnholt::Framework
