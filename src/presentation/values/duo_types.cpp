/*
 * Draws, blends, remaps and prints pairs of values, which serve as the ends of a range. Integer
 * pairs pass through DuoFloat for blending and scaling and are then brought back to whole numbers,
 * and colours blend each channel through it. Random draws use the engine's shared generator,
 * except those of DuoDouble, which has a generator of its own to fill a double's full precision.
 */
#include "presentation/values/duo_types.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/random.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

// Seeded from the engine's generator, which the clock seeds unless a run has to be repeatable.
struct DoubleGenerator {
    RandomSource source{Random::Shared().Next()};
};
Static<DoubleGenerator> doubleGenerator;

template <class Duo>
std::string JoinValues(const Duo& duo) {
    return Duo::FormatValue(duo.firstValue) + ", " + Duo::FormatValue(duo.secondValue);
}

// One decimal, halves away from zero, and no "-0.0".
template <class Number>
std::string OneDecimal(Number value) {
    // Rounding comes before formatting, which alone would print 0.25 as 0.2; here 2.5 rounds to 3
    // and gives 0.3. Adding zero turns a negative zero positive: -0.04 becomes "0.0".
    return fmt::format("{:.1f}", std::round(value * 10) / 10 + Number{0});
}

// Drops the fraction toward zero, so -2.7 becomes -2. The values must fit an int, as the
// conversion is undefined beyond that.
DuoInt Truncate(DuoFloat duo) {
    return {static_cast<int>(duo.firstValue), static_cast<int>(duo.secondValue)};
}

}  // namespace

float DuoFloat::Random() const {
    return engine::Random::Range(firstValue, secondValue);
}

float DuoFloat::Lerp(float t) const {
    return engine::Lerp(firstValue, secondValue, t);
}

DuoFloat DuoFloat::Lerp(DuoFloat a, DuoFloat b, float t) {
    return engine::Lerp(a, b, t);
}

float DuoFloat::Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax) {
    // Nothing is clamped: from 0..10 to 100..200, 5 gives 150 and 15 gives 250. The two ends of
    // the input range must differ, because their distance is the divisor.
    return outMinMax.x() + (value - inMinMax.x()) * (outMinMax.y() - outMinMax.x()) / (inMinMax.y() - inMinMax.x());
}

DuoFloat DuoFloat::Remap(DuoFloat value, DuoFloat inMin, DuoFloat inMax, DuoFloat outMin, DuoFloat outMax) {
    // The arguments are grouped by corner, while Remap wants them by axis, so each axis gathers
    // its own ends.
    return {Remap(value.x(), {inMin.x(), inMax.x()}, {outMin.x(), outMax.x()}),
            Remap(value.y(), {inMin.y(), inMax.y()}, {outMin.y(), outMax.y()})};
}

std::string DuoFloat::ToString() const {
    return "(" + JoinValues(*this) + ")";
}

std::string DuoFloat::FormatValue(float value) {
    return OneDecimal(value);
}

int DuoInt::Random() const {
    const bool hasSuccessor = secondValue < std::numeric_limits<int>::max();
    // The engine's integer Range leaves out its upper end, so one is added: {1, 3} yields 1, 2 or
    // 3. At the largest int the addition would overflow, and the end is passed unchanged.
    return engine::Random::Range(firstValue, hasSuccessor ? secondValue + 1 : secondValue);
}

int DuoInt::Lerp(float t) const {
    // Interpolates in float and then rounds: {0, 10} at 0.26 gives 3.
    return Clamp(RoundToInt(ToDuoFloat().Lerp(t)));
}

DuoInt DuoInt::operator*(float factor) const {
    // Truncated, not rounded: {3, -3} times 0.5 is {1, -1}.
    return Truncate(ToDuoFloat() * factor);
}

DuoInt DuoInt::operator/(float divisor) const {
    // The divisor must not be 0, since an infinite quotient has no int value.
    return Truncate(ToDuoFloat() / divisor);
}

std::string DuoInt::ToString() const {
    return fmt::format("({}, {})", firstValue, secondValue);
}

double DuoDouble::Random() const {
    constexpr int BITS = std::numeric_limits<double>::digits;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them into 0 up to but
    // not including 1. With only the highest bit set the result is 0.5, so {10, 20} gives 15.
    const double unit = std::ldexp(static_cast<double>(doubleGenerator->source.Next() >> (64 - BITS)), -BITS);
    return firstValue + unit * (secondValue - firstValue);
}

std::string DuoDouble::ToString() const {
    return "(" + JoinValues(*this) + ")";
}

std::string DuoDouble::FormatValue(double value) {
    return OneDecimal(value);
}

Vec3 DuoVector3::Random() const {
    const auto draw = [this](int axis) { return engine::Random::Range(firstValue[axis], secondValue[axis]); };
    // Each axis is drawn on its own, giving a point anywhere in the box between the corners.
    // Braces evaluate left to right, so the axes use the generator in a fixed order.
    return {draw(0), draw(1), draw(2)};
}

std::string DuoVector3::ToString() const {
    return "[" + JoinValues(*this) + "]";
}

std::string DuoVector3::FormatValue(Vec3 value) {
    return fmt::format("({}, {}, {})", OneDecimal(value.x), OneDecimal(value.y), OneDecimal(value.z));
}

Color32 DuoColor::Lerp(float state) const {
    const auto mix = [&](std::uint8_t Color32::*channel) {
        // The cast drops the fraction: halfway from 0 to 255 is 127.
        return static_cast<std::uint8_t>(DuoFloat(firstValue.*channel, secondValue.*channel).Lerp(state));
    };
    return {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
}

Color32 DuoColor::RandomBetween() const {
    // One draw serves all four channels, so the colour lies on the blend between the two rather
    // than mixing channels freely.
    return Lerp(DuoFloat::ZeroOne().Random());
}

int DuoTypesExtensions::Range(DuoInt duo) {
    // Unlike DuoInt::Random this leaves out the second value: {1, 3} yields 1 or 2.
    return Random::Range(duo.firstValue, duo.secondValue);
}

float DuoTypesExtensions::Range(DuoFloat duo) {
    return duo.Random();
}

}  // namespace Varnholt::Framework::Core
