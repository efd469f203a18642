// Functions on doubles; number_functions.h describes the shared ones.
#pragma once

#include "util/numbers/number_functions.h"

namespace Varnholt::Framework::DoubleExtension {

// Each name is a reference to one instantiated function, so no type is deduced and an int or float
// argument simply converts to double.
inline constexpr auto& MoveTowards = NumberFunctions::MoveTowards<double>;
inline constexpr auto& Distance = NumberFunctions::Distance<double>;
inline constexpr auto& Between = NumberFunctions::Between<double>;
// The same function as Between, so both ends count here too.
inline constexpr auto& InRange = NumberFunctions::Between<double>;
inline constexpr auto& Is = NumberFunctions::Is<double>;
inline constexpr auto& Not = NumberFunctions::Not<double>;
inline constexpr auto& Closest = NumberFunctions::Closest<double>;
inline constexpr auto& RoundClosestDown = NumberFunctions::RoundClosestDown<double>;
inline constexpr auto& RoundClosestUp = NumberFunctions::RoundClosestUp<double>;
inline constexpr auto& Mean = NumberFunctions::Mean<double>;
inline constexpr auto& Median = NumberFunctions::Median<double>;
inline constexpr auto& Mode = NumberFunctions::Mode<double>;
inline constexpr auto& Min = NumberFunctions::Min<double>;
inline constexpr auto& Max = NumberFunctions::Max<double>;
inline constexpr auto& Abs = NumberFunctions::Abs<double>;
// False for infinities as well as for not-a-number.
inline constexpr auto& HasValue = NumberFunctions::HasValue<double>;
inline constexpr auto& Ciel = NumberFunctions::Ceil<double>;
inline constexpr auto& Floor = NumberFunctions::Floor<double>;
// Takes two arguments and clamps nothing: 7.3 with a step of 0.5 gives 14.6, which rounds to 15
// and returns 7.5.
inline constexpr auto& ClampStep = NumberFunctions::RoundToStep<double>;

// Quantises a fraction to `step` levels, never below 0.01. A step of 0 or less changes nothing.
inline double Step(double value, double step) {
    // A double, because std::max needs both arguments to have one type.
    constexpr double kLowest = 0.01f;
    // With 4 levels, 0.5 gives 2 / 3.5, about 0.571, and 0.1 gives 0, which is raised to kLowest.
    // A value of 1 gives 4 / 3.5, so results can exceed 1.
    return step <= 0 ? value : std::max(std::floor(value * step) / (step - 0.5), kLowest);
}

}  // namespace Varnholt::Framework::DoubleExtension
