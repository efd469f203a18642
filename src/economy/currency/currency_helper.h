// Amounts as short texts, for every label that shows coins.
#pragma once

#include <string>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::CurrencyHelper {

// Three digits at most and a suffix: 999, 1.05K, 12.3K, 123K, 1M.
std::string Format(int value);
// The suffix for that power of a thousand; empty where there is none.
std::string_view GetDigits(int index);

}  // namespace Varnholt::Framework::CurrencyHelper
