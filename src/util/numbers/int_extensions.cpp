/*
 * Snaps ints to steps, wraps them into a range and reads or sets their bits. Step works in float
 * and cuts the result back to an int, and ClampStep builds on it. SetFlag and UnpackBools take
 * their masks from the same helper, so they number bits alike.
 */
#include "util/numbers/int_extensions.h"

#include "util/numbers/float_extension.h"

namespace Varnholt::Framework {
namespace {

int Bit(int number) {
    // Masking keeps the shift within the int's width: 33 means bit 1, and -1 means bit 31.
    return 1 << (number & 31);
}

}  // namespace

float IntExtensions::InverseSquare(int x) {
    return FloatExtension::InverseSquare(static_cast<float>(x));
}

int IntExtensions::Step(int current, float stepSize) {
    // 7 in steps of 2.5 rounds to 7.5 and returns 7. Ints beyond 2^24 may already lose precision
    // in the cast.
    return Arithmetic::Truncate(FloatExtension::Step(static_cast<float>(current), stepSize));
}

int IntExtensions::ClampStep(int current, int stepSize, int min, int max) {
    return Clamp(Step(current, static_cast<float>(stepSize)), min, max);
}

int IntExtensions::Modulus(int current, int max) {
    const int remainder = Arithmetic::Remainder(current, max);
    // A remainder of -1 with a `max` of 3 becomes 2, and one of 1 with a `max` of -3 becomes -2.
    const bool hasOtherSign = remainder != 0 && (remainder < 0) != (max < 0);
    return hasOtherSign ? remainder + max : remainder;
}

bool IntExtensions::Contains(int current, int mask) {
    return (current & mask) != 0;
}

int IntExtensions::SetFlag(int current, int bit, bool state) {
    return state ? current | Bit(bit) : current & ~Bit(bit);
}

std::vector<bool> IntExtensions::UnpackBools(int current, int amount) {
    std::vector<bool> bits;
    // 5 with an amount of 4 gives false, true, false, true. An amount of 0 or less gives an empty
    // list.
    for (int left = amount; left > 0; --left) bits.push_back(Contains(current, Bit(left - 1)));
    return bits;
}

std::vector<int> IntArrayExtension::ToIntArray(Values<std::tuple<int, int, int>> current) {
    std::vector<int> numbers;
    for (const auto& [first, second, third] : current) numbers.insert(numbers.end(), {first, second, third});
    return numbers;
}

}  // namespace Varnholt::Framework
