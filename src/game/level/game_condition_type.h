// The ways to lose a level.
#pragma once

#include "engine/serial/describe.h"

namespace Varnholt {

enum class GameConditionType { Time, Star, Moves, Moves_and_Time, Star_and_Time };
BOOST_DESCRIBE_ENUM(GameConditionType, Time, Star, Moves, Moves_and_Time, Star_and_Time)

constexpr bool HasTimer(GameConditionType condition) {
    // Written as an exclusion, so a condition added to the enum has a timer unless it is named
    // here.
    return condition != GameConditionType::Star && condition != GameConditionType::Moves;
}
constexpr bool HasMoveCounter(GameConditionType condition) {
    // Star and Star_and_Time count moves too.
    return condition != GameConditionType::Time;
}

}  // namespace Varnholt
