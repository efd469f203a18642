// A curve through key frames, each with the slopes at which the curve arrives and leaves.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;  // an infinite slope holds the value until the next key
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value, inTangent, outTangent))

struct AnimationCurve {
    std::vector<Keyframe> keys;  // in order of time

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // Level before the first key and after the last; 0 without keys.
    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(AnimationCurve, (), (keys))

}  // namespace engine
