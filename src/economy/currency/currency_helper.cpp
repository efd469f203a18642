/*
 * Shortens an amount by dividing it by a thousand until it is below that, and appends the suffix
 * for the number of divisions.
 */
#include "economy/currency/currency_helper.h"

#include <array>

#include <fmt/core.h>

namespace Varnholt::Framework::CurrencyHelper {
namespace {

constexpr int kThousand = 1000;
constexpr std::array<std::string_view, 6> kDigits{"", "K", "M", "B", "T", "Qa"};

// Of a number from 1 up to a thousand, without zeros at the end of its decimals.
std::string ThreeDigits(float value) {
    // Returns before the zeros are stripped, which would turn 100 into 1. Decimals are cut off
    // here: 999999 gives 999K.
    if (value >= 100) return std::to_string(static_cast<int>(value));
    std::string text = fmt::format("{:.{}f}", value, value >= 10 ? 1 : 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

std::string Format(int value) {
    // Negative amounts also leave here, in full: -5000 stays -5000.
    if (value < kThousand) return std::to_string(value);
    auto quotient = static_cast<float>(value);
    int divisions = 0;
    // 1050 becomes 1.05 after one division, hence 1.05K.
    for (; quotient >= kThousand; ++divisions) quotient /= kThousand;
    return ThreeDigits(quotient).append(GetDigits(divisions));
}

std::string_view GetDigits(int index) {
    return index >= 0 && index < std::ssize(kDigits) ? kDigits[index] : "";
}

}  // namespace Varnholt::Framework::CurrencyHelper
