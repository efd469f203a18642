/*
 * Computes the easing curves that turn a tween's progress p into a blend factor. Built-in formulas
 * are plain functions; Out and InOut derive variants from them, and BuiltIn wraps them as objects
 * in a table indexed by Ease::Type. Custom curves live in a shared registry that Ease::Init fills,
 * so it has to run before a lookup by name or hash can find one. A failed lookup logs an error and
 * yields a default curve.
 */
#include "presentation/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/name_hash.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

using Formula = float (*)(float);

// Multiplies p by itself exponent - 1 times; with an exponent of 1 the loop is skipped and the
// curve is linear.
template <int exponent>
float Power(float p) {
    float result = p;
    for (int i = 1; i < exponent; ++i) result *= p;
    return result;
}

// Uses the quarter wave from -90 to 0 degrees, raised by 1, so it runs from 0 to 1 with a slow
// start: p = 0.5 gives about 0.29.
float Sine(float p) {
    return std::sin((p - 1) * Ease::HALF_PI) + 1;
}

float Circ(float p) {
    // The pass that completes a tween overshoots 1, where the root would be NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - p * p));
}

float Expo(float p) {
    // The power alone would give 2^-10, about 0.001, at p = 0. The special case makes the curve
    // start at exactly 0, and so makes Out end at exactly 1.
    return p == 0 ? 0 : std::exp2(10 * (p - 1));
}

// A sine wave under a growing exponential. At p = 1 the sine's angle is 6.5 times PI, where it is
// 1, so the curve ends at 1; on the way it swings below 0.
float Elastic(float p) {
    return std::sin(13 * Ease::HALF_PI * p) * std::exp2(10 * (p - 1));
}

// Dips below zero before it rises: p = 0.5 gives 0.125 - 0.5 = -0.375. Callers need an unclamped
// blend to show the dip.
float Back(float p) {
    return p * p * p - p * std::sin(p * Ease::PI);
}

// A family's "out" curve is its "in" curve turned about the centre, and "in-out" is the two at half size.
template <Formula in>
float Out(float p) {
    // For the square, p = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - p);
}

template <Formula in>
float InOut(float p) {
    // The halves meet at 0.5 when the formula runs from 0 to 1. For the square, p = 0.25 gives
    // 0.125 and p = 0.75 gives 0.875.
    return p < 0.5f ? 0.5f * in(2 * p) : 0.5f * Out<in>(2 * p - 1) + 0.5f;
}

// The formula is a template argument, so each curve is a type of its own and its objects hold no
// state.
template <Formula formula>
class BuiltIn final : public Ease::IEasingFunction {
public:
    float Interpolate(float p) const override { return formula(p); }
};

using LinearEasingFunction = BuiltIn<Power<1>>;
using QuadInEasingFunction = BuiltIn<Power<2>>;
using QuadOutEasingFunction = BuiltIn<Out<Power<2>>>;
using QuadOutInEasingFunction = BuiltIn<InOut<Power<2>>>;
using CubicInEasingFunction = BuiltIn<Power<3>>;
using CubicOutEasingFunction = BuiltIn<Out<Power<3>>>;
using CubicInOutEasingFunction = BuiltIn<InOut<Power<3>>>;
using QuartInEasingFunction = BuiltIn<Power<4>>;
using QuartOutEasingFunction = BuiltIn<Out<Power<4>>>;
using QuartInOutEasingFunction = BuiltIn<InOut<Power<4>>>;
using QuintInEasingFunction = BuiltIn<Power<5>>;
using QuintOutEasingFunction = BuiltIn<Out<Power<5>>>;
using QuintInOutEasingFunction = BuiltIn<InOut<Power<5>>>;
using SineInEasingFunction = BuiltIn<Sine>;
using SineOutEasingFunction = BuiltIn<Out<Sine>>;
using SineInOutEasingFunction = BuiltIn<InOut<Sine>>;
using CircInEasingFunction = BuiltIn<Circ>;
using CircOutEasingFunction = BuiltIn<Out<Circ>>;
using CircInOutEasingFunction = BuiltIn<InOut<Circ>>;
using ExpoInEasingFunction = BuiltIn<Expo>;
using ExpoOutEasingFunction = BuiltIn<Out<Expo>>;
using ExpoInOutEasingFunction = BuiltIn<InOut<Expo>>;
using ElasticInEasingFunction = BuiltIn<Elastic>;
using ElasticOutEasingFunction = BuiltIn<Out<Elastic>>;
using ElastinInOutEasingFunction = BuiltIn<InOut<Elastic>>;
using BackInEasingFunction = BuiltIn<Back>;
using BackOutEasingFunction = BuiltIn<Out<Back>>;
using BackInOutEasingFunction = BuiltIn<InOut<Back>>;
using BounceInEasingFunction = BuiltIn<Ease::BounceEaseIn>;
using BounceOutEasingFunction = BuiltIn<Ease::BounceEaseOut>;
using BounceInOutEasingFunction = BuiltIn<Ease::BounceEaseInOut>;

template <class... Functions>
std::vector<Ease::FunctionPtr> OneOfEach() {
    // The pack expands in the order of the type list, which therefore sets the index of each
    // function.
    return {std::make_shared<Functions>()...};
}

// Indexed by Ease::Type.
std::vector<Ease::FunctionPtr> MakeBuiltInTable() {
    // The order has to match the enumerators of Ease::Type; a type added or moved in one place
    // must be changed in the other. QuadOutInEasingFunction is built with InOut like the other
    // families' third entries.
    return OneOfEach<LinearEasingFunction, QuadInEasingFunction, QuadOutEasingFunction, QuadOutInEasingFunction,
                     CubicInEasingFunction, CubicOutEasingFunction, CubicInOutEasingFunction, QuartInEasingFunction,
                     QuartOutEasingFunction, QuartInOutEasingFunction, QuintInEasingFunction, QuintOutEasingFunction,
                     QuintInOutEasingFunction, SineInEasingFunction, SineOutEasingFunction, SineInOutEasingFunction,
                     CircInEasingFunction, CircOutEasingFunction, CircInOutEasingFunction, ExpoInEasingFunction,
                     ExpoOutEasingFunction, ExpoInOutEasingFunction, ElasticInEasingFunction, ElasticOutEasingFunction,
                     ElastinInOutEasingFunction, BackInEasingFunction, BackOutEasingFunction, BackInOutEasingFunction,
                     BounceInEasingFunction, BounceOutEasingFunction, BounceInOutEasingFunction>();
}

struct Registry {
    std::vector<Ease::FunctionPtr> customEasingFunctions;
    // Holds indices and not pointers, so growth of the vector doesn't affect the links.
    std::unordered_map<int, std::size_t> customEasingFunctionsLink;  // name hash -> index
    Ease::FunctionPtr defaultEasingFunction =
        std::make_shared<CustomEasingFunction>("default", AnimationCurve::EaseInOut(0, 0, 1, 1));

    // Returns null when the hash is unknown; both GetCustomEasingFunction overloads turn that into
    // the default curve.
    Ease::FunctionPtr Find(int hash) const {
        const auto link = customEasingFunctionsLink.find(hash);
        return link == customEasingFunctionsLink.end() ? nullptr : customEasingFunctions[link->second];
    }
};
Static<Registry> registry;

float LastKeyTime(const AnimationCurve& curve) {
    // An empty curve has no last key to read, so its length is 0.
    return curve.keys.empty() ? 0 : curve.keys.back().time;
}

float Sample(const AnimationCurve& curve, float totalTime, float p) {
    // Stretches p over the curve's length: with the last key at time 2, p = 0.25 samples time 0.5.
    // A curve without keys acts as linear easing.
    return curve.keys.empty() ? p : curve.Evaluate(totalTime * p);
}

}  // namespace

// Replaces the whole registry, so custom curves from an earlier call can't be found any more.
void Ease::Init(std::vector<CustomEasingFunction> easingFunctions) {
    *registry = Registry{};
    for (CustomEasingFunction& function : easingFunctions) {
        function.Init();
        // The index is the size before push_back, which is the place the function is about to
        // take. try_emplace keeps the first entry for a hash, so a later function with the same
        // name is stored but not reachable by lookup. The name has to be read before the function
        // is moved from.
        registry->customEasingFunctionsLink.try_emplace(NameHash(function.Name()),
                                                        registry->customEasingFunctions.size());
        registry->customEasingFunctions.push_back(std::make_shared<CustomEasingFunction>(std::move(function)));
    }
}

const Ease::FunctionPtr& Ease::GetFunction(Type type) {
    // Built at the first call and kept, so the returned reference stays valid after the call.
    static const std::vector<FunctionPtr> easingFunctions = MakeBuiltInTable();
    // at() throws std::out_of_range for a type beyond the table.
    return easingFunctions.at(static_cast<std::size_t>(type));
}

float Ease::Interpolate(float p, Type type) {
    return GetFunction(type)->Interpolate(p);
}

Ease::FunctionPtr Ease::GetCustomEasingFunction(std::string_view name) {
    if (FunctionPtr function = registry->Find(NameHash(name))) return function;
    Log::Error("[Tween]: Custom easing {0} is missing!", name);
    return registry->defaultEasingFunction;
}

Ease::FunctionPtr Ease::GetCustomEasingFunction(int hash) {
    if (FunctionPtr function = registry->Find(hash)) return function;
    Log::Error("[Tween]: Custom easing is missing!");
    return registry->defaultEasingFunction;
}

float Ease::BounceEaseIn(float p) {
    // Turns the out curve about the centre, the same step that makes an out curve from an in
    // curve, since doing it twice gives the first curve back.
    return Out<BounceEaseOut>(p);
}

// A fall and three ever smaller hops, each a parabola.
float Ease::BounceEaseOut(float p) {
    // Neighbouring pieces meet at 1: this one gives 121 * (4/11)^2 / 16 = 1 at its end. The next
    // dips to 0.7 near p = 0.545 and is back at 1 by 8/11.
    if (p < 4.0f / 11) return 121 * p * p * 0.0625f;
    if (p < 8.0f / 11) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float Ease::BounceEaseInOut(float p) {
    return InOut<BounceEaseIn>(p);
}

// The length is read from the member because the parameter has been moved from, so easingCurve
// must be declared before totalEasingTime.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(AnimationCurve curve)
    : easingCurve(std::move(curve)), totalEasingTime(LastKeyTime(easingCurve)) {}

float AnimationCurveEasingFunction::Interpolate(float p) const {
    return Sample(easingCurve, totalEasingTime, p);
}

CustomEasingFunction::CustomEasingFunction(std::string name, AnimationCurve curve)
    : name(std::move(name)), easingCurve(std::move(curve)) {
    Init();
}

// Must run again whenever the curve's keys change, because Interpolate uses the stored length.
void CustomEasingFunction::Init() {
    totalEasingTime = LastKeyTime(easingCurve);
}

float CustomEasingFunction::Interpolate(float p) const {
    return Sample(easingCurve, totalEasingTime, p);
}

}  // namespace Varnholt::Framework::Core
