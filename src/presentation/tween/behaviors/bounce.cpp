/*
 * Animates scale with a tween case whose value is a curve time, passed at each step to BounceTween
 * of the bounce that started it. Run stops the previous case first, so a bounce drives its object
 * with one case at a time. SimpleBounce restarts at time 0, while JuicyBounce looks for a time
 * that matches the present scale and raises the curves' values to a growing power.
 */
#include "presentation/tween/behaviors/bounce.h"

#include <algorithm>
#include <cmath>

#include "presentation/tween/cases/property_case.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float DEPTH_PER_HIT = 0.05f;
constexpr float MATCH_TOLERANCE = 0.01f;
constexpr int FIRST_SEARCH_STEPS = 100;
constexpr int MAX_SEARCH_DEPTH = 4;

class TweenCaseBounce final : public TweenCaseFunction<SceneObject, float> {
public:
    TweenCaseBounce(BounceBase& bounce, SceneObject& transform, float startValue)
        : TweenCaseFunction(transform, startValue, 1), bounce(bounce) {}

    bool Validate() override { return bounce && tweenObject; }
    void Invoke(float /*deltaTime*/) override {
        // Unclamped, so an easing that goes past 1 takes the curve time past 1 too.
        bounce->BounceTween(LerpUnclamped(startValue, resultValue, EasedState()));
    }
    void DefaultComplete() override { bounce->BounceTween(resultValue); }

private:
    Ref<BounceBase> bounce;
};

}  // namespace

Vec3 BounceBase::CurvesAt(float t) const {
    return {bounceScaleX.Evaluate(t), bounceScaleY.Evaluate(t), bounceScaleZ.Evaluate(t)};
}

void BounceBase::Run(float startValue, SimpleCallback onComplete) {
    Stop();
    bounceCase =
        StartCase<TweenCaseBounce>(bounceDuration, *this, *transform, startValue)->OnComplete(std::move(onComplete));
}

void BounceBase::Stop() {
    TweenExtensions::KillActive(bounceCase);
    bounceCase = nullptr;
}

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    Run(0, std::move(onComplete));
    // Applies the scale of time 0 at once, without waiting for the first step of the case.
    BounceTween(0);
}

void SimpleBounce::BounceTween(float t) {
    transform->SetLocalScale(CurvesAt(t));
}

void JuicyBounce::Init(SceneObject& target) {
    transform = target;
    Rest();
}

void JuicyBounce::Bounce() {
    // A hit at rest keeps the exponent at 1; from there it takes about 20 hits in motion to reach
    // a maximum of 2.
    if (TweenExtensions::ExistsAndActive(bounceCase))
        bounceDepth = std::min(bounceDepth + DEPTH_PER_HIT, maxBounceDepth);
    // Rest runs on completion, and not for a bounce cut short by the next hit, which is how the
    // exponent builds up.
    Run(GetStartBounceTime(0), [this] { Rest(); });
}

void JuicyBounce::BounceTween(float t) {
    bounceValue = t;
    const Vec3 scale = CurvesAt(t);
    // A scale of 1 stays 1 at any exponent, and others move away from it: at 2, 1.2 becomes 1.44
    // and 0.8 becomes 0.64.
    transform->SetLocalScale(
        {std::pow(scale.x, bounceDepth), std::pow(scale.y, bounceDepth), std::pow(scale.z, bounceDepth)});
}

float JuicyBounce::GetStartBounceTime(int depth) const {
    const float current = bounceScaleY.Evaluate(bounceValue);
    for (; depth <= MAX_SEARCH_DEPTH; ++depth) {
        // Depths 0 to 4 take 100, 1000, 2000, 3000 and 4000 steps, so a steep curve that slips
        // between coarse samples may still be matched.
        const int steps = FIRST_SEARCH_STEPS * std::max(1, depth * 10);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            if (std::abs(bounceScaleY.Evaluate(t) - current) < MATCH_TOLERANCE) return t;
        }
    }
    // A curve with a jump may match at no sampled time. Going on from the present one doesn't jump either.
    return Clamp01(bounceValue);
}

void JuicyBounce::Clear() {
    Stop();
    Rest();
}

void JuicyBounce::Rest() {
    bounceValue = 0;
    bounceDepth = 1;
}

}  // namespace Varnholt::Framework::Core
