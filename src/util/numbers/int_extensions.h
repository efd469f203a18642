// Functions on ints, whose arithmetic wraps; number_functions.h describes the shared ones.
#pragma once

#include <tuple>

#include "util/numbers/number_functions.h"

namespace Varnholt::Framework::IntExtensions {

inline constexpr auto& MoveTowards = NumberFunctions::MoveTowards<int>;
inline constexpr auto& Distance = NumberFunctions::Distance<int>;
inline constexpr auto& Between = NumberFunctions::Between<int>;
inline constexpr auto& InRange = NumberFunctions::Between<int>;
inline constexpr auto& Is = NumberFunctions::Is<int>;
inline constexpr auto& Not = NumberFunctions::Not<int>;
inline constexpr auto& Closest = NumberFunctions::Closest<int>;
inline constexpr auto& RoundClosestDown = NumberFunctions::RoundClosestDown<int>;
inline constexpr auto& RoundClosestUp = NumberFunctions::RoundClosestUp<int>;
inline constexpr auto& Mean = NumberFunctions::Mean<int>;
inline constexpr auto& Median = NumberFunctions::Median<int>;
inline constexpr auto& Mode = NumberFunctions::Mode<int>;
inline constexpr auto& Min = NumberFunctions::Min<int>;
inline constexpr auto& Max = NumberFunctions::Max<int>;
inline constexpr auto& Abs = NumberFunctions::Abs<int>;
inline constexpr auto& MatchesAny = NumberFunctions::Is<int>;
inline constexpr auto& Square = NumberFunctions::Square<int>;
inline constexpr auto& Clamp = NumberFunctions::Clamp<int>;
inline constexpr auto& Lerp = NumberFunctions::Lerp<int>;
inline constexpr auto& Remap = NumberFunctions::Remap<int>;

// About 1 / sqrt(x), for x above 0.
float InverseSquare(int x);
// The nearest multiple of `stepSize`, truncated to an int.
int Step(int current, float stepSize);
int ClampStep(int current, int stepSize, int min, int max);
// In [0, max) for a positive `max`, also when `current` is negative.
int Modulus(int current, int max);

// Whether the two share a bit.
bool Contains(int current, int mask);

template <class Enum>
requires std::is_enum_v<Enum>
bool Contains(int current, Enum mask) {
    return Contains(current, static_cast<int>(mask));
}

// Bit numbers count modulo 32.
int SetFlag(int current, int bit, bool state);
// The lowest `amount` bits, the highest of them first.
std::vector<bool> UnpackBools(int current, int amount);

}  // namespace Varnholt::Framework::IntExtensions

namespace Varnholt::Framework::IntArrayExtension {

std::vector<int> ToIntArray(Values<std::tuple<int, int, int>> current);

}  // namespace Varnholt::Framework::IntArrayExtension
