/*
 * Formats money, percentages and grouped numbers as text, and compares floats within a tolerance.
 * The money functions differ in how they round, but nearly all go through Fixed, which sets the
 * number of decimals. CurrencyToStringStart0 chooses the format by type, and its sibling shifts a
 * type that counts from 1 and calls it.
 */
#include <fmt/core.h>

#include <cmath>

#include "payments/toolbox/culture_converter.h"
#include "payments/toolbox/helper_funcs.h"

using namespace engine;

namespace HelperFuncs {
namespace {

// fmt alone would round a tie to the even digit.
std::string Fixed(double value, int decimals) {
    // Ties go away from zero: 0.125 is scaled to 12.5, rounded to 13 and written as "0.13".
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
}

std::string WithoutTrailingZeros(std::string text) {
    // Without a point the zeros belong to the number itself, and "100" must not become "1".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// To 15 digits, which hides the error of binary fractions.
std::string DefaultText(double value) {
    return fmt::format("{:.15g}", value);
}

}  // namespace

std::string AutoDoubleCash(double cash) {
    // Anything below a hundredth of a cent is dropped before rounding up, so that a tiny excess
    // does not cost a cent. 12.04003 stays 12.04, while 12.041 becomes 12.05.
    return AutoDoubleCash45(std::ceil(std::floor(cash * 10000) / 100) / 100);
}

std::string AutoDoubleCash(double cash, double minerror) {
    const std::string text = DefaultText(cash);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    // The decimals are compared as a whole number. For 12.34 that is 34, so a minerror of 50 gives
    // "12" and one of 20 gives "12.3".
    return Fixed(cash, CultureConverter::ToDouble(text.substr(point + 1)) < minerror ? 0 : 1);
}

std::string AutoDoubleCash45(double cash) {
    return WithoutTrailingZeros(Fixed(cash, 2));
}

std::string AutoDoubleCashOld(double cash) {
    // Ten decimals first, because 1.15 is stored slightly too low and would otherwise be cut to
    // 1.14.
    const std::string text = Fixed(cash, 10);
    return WithoutTrailingZeros(text.substr(0, text.find('.') + 3));
}

std::string AutoDoubleCashEx(double cash) {
    // A value that is not whole keeps its decimal even when that is zero: 12.04 gives "12.0".
    return Fixed(cash, cash == std::trunc(cash) ? 0 : 1);
}

double DoubleCashUp(double cash) {
    return CultureConverter::ToDouble(AutoDoubleCash(cash));
}

std::string CurrencyToStringStart0(int type, const Json& value) {
    constexpr int kDollars = 0;
    constexpr int kPerCent = 2;
    if (type == kDollars) return "$" + AutoDoubleCash(CultureConverter::ToDouble(value));
    if (type == kPerCent) return fmt::format("{0}%", std::llrint(CultureConverter::ToDouble(value)));
    if (value.IsText()) return value.AsText();
    return value.IsNumber() ? DefaultText(value.AsDouble()) : value.ToString();
}

std::string CurrencyToStringStart1(int type, const Json& value) {
    return CurrencyToStringStart0(type - 1, value);
}

std::string NumberToDotNumber(int number) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come: 1234567
    // becomes "1234,567" and then "1,234,567". The index is signed because it can fall below zero,
    // and stopping at the first digit keeps -123 from becoming "-,123".
    for (auto at = std::ssize(text) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, ",");
    return text;
}

bool IsFloatEquals(float a, float b) {
    return IsFloatZero(a - b);
}

bool IsFloatEquals_xx(float a, float b) {
    return IsFloatEquals(a, b);
}

bool IsFloatEquals_xxx(float a, float b) {
    return std::abs(a - b) <= 0.001f;
}

bool IsFloatZero(float value) {
    return std::abs(value) <= IsFloatEqualsDifference;
}

bool IsVector3Equals(Vec3 a, Vec3 b) {
    return IsVector3Zero(a - b);
}

// Each axis is tested by itself, so a vector with 0.009 on all three passes although its length is
// about 0.016.
bool IsVector3Zero(Vec3 value) {
    return IsFloatZero(value.x) && IsFloatZero(value.y) && IsFloatZero(value.z);
}

}  // namespace HelperFuncs
