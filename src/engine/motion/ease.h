// The standard easing functions.
#pragma once

#include <boost/describe/enum.hpp>

namespace engine::motion {

// After Linear, each family comes as in, out and in-out; Evaluate relies on that order.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine,           InQuad, OutQuad, InOutQuad,     InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,        InQuint, OutQuint, InOutQuint,  InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,           InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,           InBounce, OutBounce, InOutBounce)
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;  // a back ease goes 10% beyond its end

// Exactly 0 at t <= 0 and 1 at t >= 1. Only the back eases read overshoot.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine::motion
