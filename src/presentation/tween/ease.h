// Easing: the built-in curves, curves drawn as keyframes, and the registry of named custom curves.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animation_curve.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class CustomEasingFunction;

class Ease {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    // Settings store these numbers: keep the order. QuadOutIn is an in-out curve like its neighbours.
    // clang-format off
    enum class Type : std::int32_t {
        Linear,
        QuadIn, QuadOut, QuadOutIn,
        CubicIn, CubicOut, CubicInOut,
        QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut,
        SineIn, SineOut, SineInOut,
        CircIn, CircOut, CircInOut,
        ExpoIn, ExpoOut, ExpoInOut,
        ElasticIn, ElasticOut, ElastinInOut,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
    };
    // clang-format on
    BOOST_DESCRIBE_NESTED_ENUM(Type, Linear, QuadIn, QuadOut, QuadOutIn, CubicIn, CubicOut, CubicInOut, QuartIn,
                               QuartOut, QuartInOut, QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, CircIn,
                               CircOut, CircInOut, ExpoIn, ExpoOut, ExpoInOut, ElasticIn, ElasticOut, ElastinInOut,
                               BackIn, BackOut, BackInOut, BounceIn, BounceOut, BounceInOut)

    // Maps progress (0 at the start, 1 at the end) to eased progress. Neither is clamped.
    class IEasingFunction {
    public:
        virtual ~IEasingFunction() = default;
        virtual float Interpolate(float p) const = 0;
    };
    using FunctionPtr = std::shared_ptr<const IEasingFunction>;

    // Replaces the named curves. The first curve of a name wins.
    static void Init(std::vector<CustomEasingFunction> easingFunctions);

    static const FunctionPtr& GetFunction(Type type);
    static float Interpolate(float p, Type type);

    // An unknown name or name hash is logged and answered with the "default" curve.
    static FunctionPtr GetCustomEasingFunction(std::string_view name);
    static FunctionPtr GetCustomEasingFunction(int hash);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};

// Runs through a curve from time 0 to its last keyframe. A curve without keyframes eases linearly.
class AnimationCurveEasingFunction final : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(AnimationCurve curve);
    float Interpolate(float p) const override;

private:
    AnimationCurve easingCurve;
    float totalEasingTime;
};

// A keyframed curve with a name, as the tween settings list them.
class CustomEasingFunction final : public Ease::IEasingFunction {
public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, AnimationCurve curve);

    // Measures the curve; needed after the fields were read from settings.
    void Init();
    float Interpolate(float p) const override;
    const std::string& Name() const { return name; }

    std::string name;
    AnimationCurve easingCurve;

private:
    float totalEasingTime = 0;
};
BOOST_DESCRIBE_STRUCT(CustomEasingFunction, (), (name, easingCurve))

}  // namespace Varnholt::Framework::Core
