/*
 * Computes eased progress from the "in" form of each family alone: Evaluate mirrors it for "out"
 * and joins two half-size copies for "in-out".
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine::motion {
namespace {

// Four parabolas that meet at 1, with dips to 0.75, 0.9375 and 0.984375 between them.
float BounceOut(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease family, float t, float overshoot, float period) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // Pins the ends, which some formulas miss: InExpo would give 2^-10 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

    // OutCubic is 8, so its variant is (8 - 1) % 3 = 1 and its family 8 - 1 = 7, InCubic.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, t, overshoot, 0.3f);
    if (variant == 1) return 1 - EaseIn(family, 1 - t, overshoot, 0.3f);

    // Each half is squeezed, so the swing and the period grow to look the same.
    const auto half = [&](float x) { return EaseIn(family, 2 * x, overshoot * 1.525f, 0.45f) / 2; };
    // For InOutQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? half(t) : 1 - half(1 - t);
}

}  // namespace engine::motion
