// Pairs of values, mostly used as ranges. Nothing requires the first value to be the smaller.
// Dividing by zero throws std::domain_error.
#pragma once

#include <algorithm>
#include <boost/describe/class.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/color32.h"
#include "engine/base/math.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// What the pairs of numbers and of vectors share. Duo is the deriving type.
template <class Duo, class T>
struct NumericDuo {
    constexpr NumericDuo() = default;
    constexpr NumericDuo(T firstValue, T secondValue) : firstValue(firstValue), secondValue(secondValue) {}
    constexpr explicit NumericDuo(T value) : NumericDuo(value, value) {}

    static Duo One() { return {T(1), T(1)}; }
    static Duo Zero() { return {T(0), T(0)}; }

    // The first value is tested first, so it wins when the pair is in descending order.
    T Clamp(T value) const requires std::is_arithmetic_v<T> { return engine::Clamp(value, firstValue, secondValue); }

    friend bool operator==(const Duo& a, const Duo& b) {
        return a.firstValue == b.firstValue && a.secondValue == b.secondValue;
    }
    friend Duo operator*(const Duo& a, const Duo& b) {
        return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
    }
    friend Duo operator/(const Duo& a, const Duo& b) {
        return {a.firstValue / Divisor(b.firstValue), a.secondValue / Divisor(b.secondValue)};
    }

    T firstValue{};
    T secondValue{};

protected:
    template <class Number>
    static Number Divisor(Number value) {
        if (value == 0) throw std::domain_error("Attempted to divide by zero.");
        return value;
    }
    static Vec3 Divisor(Vec3 value) { return {Divisor(value.x), Divisor(value.y), Divisor(value.z)}; }
};

struct DuoFloat : NumericDuo<DuoFloat, float> {
    using NumericDuo::NumericDuo;
    constexpr DuoFloat(float value) : NumericDuo(value) {}
    constexpr DuoFloat(int value) : NumericDuo(static_cast<float>(value)) {}
    DuoFloat(Vec2 vector) : NumericDuo(vector.x, vector.y) {}
    operator Vec2() const { return xy(); }

    static DuoFloat ZeroOne() { return {0, 1}; }
    static DuoFloat OneZero() { return {1, 0}; }
    static DuoFloat MinusOneOne() { return {-1, 1}; }
    static DuoFloat XZ(Vec3 vector) { return {vector.x, vector.z}; }

    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }
    float x() const { return firstValue; }
    float y() const { return secondValue; }
    Vec2 xy() const { return {firstValue, secondValue}; }
    Vec2 yx() const { return {secondValue, firstValue}; }
    Vec3 x0y() const { return {firstValue, 0, secondValue}; }
    Vec3 y0x() const { return {secondValue, 0, firstValue}; }
    float Min() const { return std::min(firstValue, secondValue); }
    float Max() const { return std::max(firstValue, secondValue); }

    // Each "r" is a draw of its own, both ends included.
    float Random() const;
    float r() const { return Random(); }
    Vec2 rr() const { return {r(), r()}; }
    Vec3 rrr() const { return {r(), r(), r()}; }
    Vec3 r0r() const { return {r(), 0, r()}; }

    // t is clamped to 0..1.
    float Lerp(float t) const;
    static DuoFloat Lerp(DuoFloat a, DuoFloat b, float t);

    // Not clamped; an input range of no width divides by zero as floats do.
    static float Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax);
    static DuoFloat Remap(DuoFloat value, DuoFloat inMin, DuoFloat inMax, DuoFloat outMin, DuoFloat outMax);

    DuoFloat operator+(DuoFloat b) const { return {firstValue + b.firstValue, secondValue + b.secondValue}; }
    DuoFloat operator-(DuoFloat b) const { return *this + -b; }
    DuoFloat operator-() const { return {-firstValue, -secondValue}; }

    std::string ToString() const;
    static std::string FormatValue(float value);
};
BOOST_DESCRIBE_STRUCT(DuoFloat, (), (firstValue, secondValue))

struct DuoInt : NumericDuo<DuoInt, int> {
    using NumericDuo::NumericDuo;
    explicit DuoInt(Vec2Int vector) : NumericDuo(vector.x, vector.y) {}
    operator Vec2Int() const { return {firstValue, secondValue}; }

    // Both ends included.
    int Random() const;
    // t is clamped to 0..1; halves round to even.
    int Lerp(float t) const;

    // These truncate toward zero.
    DuoInt operator*(float factor) const;
    DuoInt operator/(float divisor) const;

    DuoFloat ToDuoFloat() const { return {static_cast<float>(firstValue), static_cast<float>(secondValue)}; }
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(DuoInt, (), (firstValue, secondValue))

struct DuoDouble : NumericDuo<DuoDouble, double> {
    using NumericDuo::NumericDuo;

    // The second value is excluded. Draws from a generator of its own, seeded on first use.
    double Random() const;

    std::string ToString() const;
    static std::string FormatValue(double value);
};
BOOST_DESCRIBE_STRUCT(DuoDouble, (), (firstValue, secondValue))

struct DuoVector3 : NumericDuo<DuoVector3, Vec3> {
    using NumericDuo::NumericDuo;

    // A point in the box that the two vectors span.
    Vec3 Random() const;

    std::string ToString() const;
    static std::string FormatValue(Vec3 value);
};
BOOST_DESCRIBE_STRUCT(DuoVector3, (), (firstValue, secondValue))

struct DuoColor {
    DuoColor() = default;
    DuoColor(Color32 first, Color32 second) : firstValue(first), secondValue(second) {}
    explicit DuoColor(Color32 color) : DuoColor(color, color) {}

    // state is clamped to 0..1.
    Color32 Lerp(float state) const;
    Color32 RandomBetween() const;

    Color32 firstValue{};
    Color32 secondValue{};
};
BOOST_DESCRIBE_STRUCT(DuoColor, (), (firstValue, secondValue))

namespace DuoTypesExtensions {
// Unlike DuoInt::Random, this excludes the second value.
int Range(DuoInt duo);
float Range(DuoFloat duo);
}  // namespace DuoTypesExtensions

}  // namespace Varnholt::Framework::Core
