// The functions that DoubleExtension, FloatExtension and IntExtensions share, written once for all three types.
#pragma once

#include <numeric>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "util/numbers/arithmetic.h"
#include "util/values.h"

namespace Varnholt::Framework::NumberFunctions {

using namespace Arithmetic;

template <Number T>
T Abs(T current) {
    if constexpr (std::integral<T>) {
        return current < 0 ? Negative(current) : current;
    } else {
        return std::abs(current);
    }
}

template <Number T>
T Min(T current, T value) {
    return std::min(current, value);
}

template <Number T>
T Max(T current, T value) {
    return std::max(current, value);
}

template <Number T>
T Square(T current) {
    return Product(current, current);
}

template <Number T>
T Distance(T current, T end) {
    return Abs(Difference(current, end));
}

// A step of `speed` towards `end` that does not pass it.
template <Number T>
T MoveTowards(T current, T end, T speed) {
    const T step = current > end ? Negative(speed) : speed;
    const T moved = Sum(current, step);
    return (step > 0 && moved > end) || (step < 0 && moved < end) ? end : moved;
}

// Both ends are included.
template <Number T>
bool Between(T current, T start, T end) {
    return start <= current && current <= end;
}

template <Number T>
T Clamp(T current, T min, T max) {
    if (current < min) return min;
    return current > max ? max : current;
}

// `current` is the fraction, and is not clamped.
template <Number T>
T Lerp(T current, T start, T end) {
    return Sum(start, Product(Difference(end, start), current));
}

// From one range to another, clamped to the goal. For ints the slope is a whole number.
template <Number T>
T Remap(T current, T start, T end, T goalStart, T goalEnd) {
    const T width = Difference(end, start);
    if (width == 0) return goalEnd;
    const T slope = Quotient(Difference(goalEnd, goalStart), width);
    return Clamp(Sum(goalEnd, Product(Difference(current, end), slope)), goalStart, goalEnd);
}

template <std::floating_point T>
bool HasValue(T current) {
    return std::isfinite(current);
}

template <std::floating_point T>
T Ceil(T current) {
    return std::ceil(current);
}

template <std::floating_point T>
T Floor(T current) {
    return std::floor(current);
}

// Halves go to the even number.
template <std::floating_point T>
T Round(T current) {
    return std::nearbyint(current);
}

// The nearest multiple of `stepSize`.
template <std::floating_point T>
T RoundToStep(T current, T stepSize) {
    return Round(current / stepSize) * stepSize;
}

template <Number T>
bool Is(T current, Values<T> values) {
    return std::ranges::find(values, current) != values.end();
}

template <Number T>
bool Not(T current, Values<T> disclude) {
    return !Is(current, disclude);
}

// The earlier of two equally near values; the type's largest value for an empty list.
template <Number T>
T Closest(T current, Values<T> values) {
    if (values.empty()) return std::numeric_limits<T>::max();
    using Wide = std::conditional_t<std::integral<T>, double, T>;
    return *std::ranges::min_element(values, {}, [&](T value) { return Distance<Wide>(current, value); });
}

// The largest value not above `current`, or -1.
template <Number T>
T RoundClosestDown(T current, Values<T> values) {
    std::optional<T> best;
    for (const T value : values) {
        if (value <= current) best = Max(value, best.value_or(value));
    }
    return best.value_or(-1);
}

// The smallest value not below `current`, or -1.
template <Number T>
T RoundClosestUp(T current, Values<T> values) {
    std::optional<T> best;
    for (const T value : values) {
        if (value >= current) best = Min(value, best.value_or(value));
    }
    return best.value_or(-1);
}

template <Number T>
void RequireElements(Values<T> values) {
    if (values.empty()) throw std::invalid_argument("The sequence is empty");
}

template <Number T>
T Mean(Values<T> current) {
    RequireElements(current);
    return static_cast<T>(std::accumulate(current.begin(), current.end(), 0.0) / (current.end() - current.begin()));
}

template <Number T>
T Median(Values<T> current) {
    RequireElements(current);
    std::vector<T> sorted(current.begin(), current.end());
    // Not-a-number sorts first, which keeps the ordering strict.
    std::ranges::sort(sorted, [](T a, T b) { return std::isnan(a) ? !std::isnan(b) : a < b; });
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : Mean<T>({sorted[middle - 1], sorted[middle]});
}

// The first of the most frequent values. An empty sequence gives 0, but is refused for doubles.
template <Number T>
T Mode(Values<T> current) {
    if constexpr (std::same_as<T, double>) RequireElements(current);
    if (current.empty()) return 0;
    std::unordered_map<T, int> counts;
    for (const T value : current) ++counts[value];
    return *std::ranges::max_element(current, {}, [&](T value) { return counts[value]; });
}

}  // namespace Varnholt::Framework::NumberFunctions
