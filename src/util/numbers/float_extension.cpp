/*
 * Estimates inverse square roots, snaps floats to steps, does arithmetic on lists and packs
 * several fractions into one float. The list operations differ only in the functor they hand to
 * Combine. Pack and Unpack depend on each other: both must use the same bit count, field order and
 * decimal scale.
 */
#include "util/numbers/float_extension.h"

#include <bit>
#include <functional>

namespace Varnholt::Framework {
namespace {

// A float holds every integer below 2^24 exactly, so the packed fields survive the cast in Pack.
constexpr int kPackedBits = 24;

template <class Operation>
std::vector<float> Combine(Values<float> current, Values<float> other, Operation operation) {
    std::vector<float> result(current.begin(), current.end());
    // The transform ends with the shorter list, so the copy made above supplies the rest of
    // `current`, and surplus entries of `other` are ignored.
    std::ranges::transform(current, other, result.begin(), operation);
    return result;
}

}  // namespace

float FloatExtension::InverseSquare(float x) {
    constexpr int kFirstGuess = 0x5F3759DF;
    const auto y = std::bit_cast<float>(Arithmetic::Difference(kFirstGuess, std::bit_cast<int>(x) >> 1));
    // One Newton step refines the guess: for x = 4 it goes from about 0.4831 to 0.4992.
    return y * (y * ((-0.5f * x) * y) + 1.5f);
}

float FloatExtension::Saturate(float current) {
    return Clamp(current, 0, 1);
}

float FloatExtension::ClampStep(float current, float stepSize, float min, float max) {
    // Clamping comes last, so a bound that is no multiple of the step still holds: 11 in steps of
    // 4 becomes 12, then 10 if that is the maximum.
    return Clamp(Step(current, stepSize), min, max);
}

std::vector<float> FloatExtension::Unpack(float current, int amount) {
    if (amount <= 0) return {};
    const int bits = kPackedBits / amount;
    const float levels = std::ldexp(1.0f, bits);
    std::vector<float> fractions;
    for (int field = amount - 1; field >= 0; --field) {
        // The scaling moves the wanted field to the units and fmod drops the higher ones; lower
        // fields remain as a small fraction. Pack scales by levels - 1, so with four fields a
        // packed 1 comes back as about 63 / 64.
        fractions.push_back(std::fmod(std::ldexp(current * 1e7f, -bits * field), levels) / levels);
    }
    return fractions;
}

std::vector<float> FloatExtension::Add(Values<float> current, Values<float> other) {
    return Combine(current, other, std::plus());
}

std::vector<float> FloatExtension::Subtract(Values<float> current, Values<float> other) {
    return Combine(current, other, std::minus());
}

std::vector<float> FloatExtension::Multiply(Values<float> current, Values<float> other) {
    return Combine(current, other, std::multiplies());
}

std::vector<float> FloatExtension::Divide(Values<float> current, Values<float> other) {
    return Combine(current, other, std::divides());
}

float FloatArrayExtension::Pack(Values<float> current) {
    if (current.empty()) return 0;
    const auto bits = kPackedBits / (current.end() - current.begin());
    const auto largestField = static_cast<float>((1 << bits) - 1);
    int packed = 0;
    // A value above 1 would spill into the bits of the field before it.
    for (const float value : current) packed = packed << bits | Arithmetic::Truncate(std::floor(value * largestField));
    return static_cast<float>(packed) * 1e-7f;
}

}  // namespace Varnholt::Framework
