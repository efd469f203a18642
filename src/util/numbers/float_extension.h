// Functions on floats and lists of floats; number_functions.h describes the shared ones.
#pragma once

#include "util/numbers/number_functions.h"

namespace Varnholt::Framework::FloatExtension {

inline constexpr auto& MoveTowards = NumberFunctions::MoveTowards<float>;
inline constexpr auto& Distance = NumberFunctions::Distance<float>;
inline constexpr auto& Between = NumberFunctions::Between<float>;
inline constexpr auto& InRange = NumberFunctions::Between<float>;
inline constexpr auto& Is = NumberFunctions::Is<float>;
inline constexpr auto& Not = NumberFunctions::Not<float>;
inline constexpr auto& Closest = NumberFunctions::Closest<float>;
inline constexpr auto& RoundClosestDown = NumberFunctions::RoundClosestDown<float>;
inline constexpr auto& RoundClosestUp = NumberFunctions::RoundClosestUp<float>;
inline constexpr auto& Mean = NumberFunctions::Mean<float>;
inline constexpr auto& Median = NumberFunctions::Median<float>;
inline constexpr auto& Mode = NumberFunctions::Mode<float>;
inline constexpr auto& Min = NumberFunctions::Min<float>;
inline constexpr auto& Max = NumberFunctions::Max<float>;
inline constexpr auto& Abs = NumberFunctions::Abs<float>;
inline constexpr auto& HasValue = NumberFunctions::HasValue<float>;
inline constexpr auto& Ceil = NumberFunctions::Ceil<float>;
inline constexpr auto& Floor = NumberFunctions::Floor<float>;
inline constexpr auto& Round = NumberFunctions::Round<float>;
inline constexpr auto& Square = NumberFunctions::Square<float>;
inline constexpr auto& Clamp = NumberFunctions::Clamp<float>;
inline constexpr auto& Step = NumberFunctions::RoundToStep<float>;
inline constexpr auto& Lerp = NumberFunctions::Lerp<float>;
inline constexpr auto& Remap = NumberFunctions::Remap<float>;

// About 1 / sqrt(x), for x above 0.
float InverseSquare(float x);
float Saturate(float current);
float ClampStep(float current, float stepSize, float min, float max);

// The `amount` fractions that FloatArrayExtension::Pack put into one float, approximately.
std::vector<float> Unpack(float current, int amount);

// Entry by entry; entries beyond the end of `other` stay as they are.
std::vector<float> Add(Values<float> current, Values<float> other);
std::vector<float> Subtract(Values<float> current, Values<float> other);
std::vector<float> Multiply(Values<float> current, Values<float> other);
std::vector<float> Divide(Values<float> current, Values<float> other);

}  // namespace Varnholt::Framework::FloatExtension

namespace Varnholt::Framework::FloatArrayExtension {

// Shares a float's 24 bits among fractions in [0, 1], the first in the highest field.
float Pack(Values<float> current);

}  // namespace Varnholt::Framework::FloatArrayExtension
