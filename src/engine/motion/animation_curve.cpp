/*
 * Builds and samples curves of cubic pieces, where Evaluate finds the two keys around a time and
 * blends their values and slopes.
 */
#include "engine/motion/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time would divide by zero, so they get a level slope.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later, so a.time <= time < b.time and the span below is never
    // zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    // Slopes are per unit of time; the span scales them to t's range of 0 to 1.
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * a.value + t * span * a.outTangent) +
           t * t * ((1 + 2 * u) * b.value - u * span * b.inTangent);
}

}  // namespace engine
