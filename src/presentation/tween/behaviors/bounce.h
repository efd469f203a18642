// Bounces: an object's scale follows three curves over 0..1, one for each axis. The curves hold the whole scale.
// A component keeps a bounce as a field, and calls Init before the first Bounce.
#pragma once

#include "engine/scene/scene_object.h"
#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core {

class BounceBase : public Tracked {
public:
    float bounceDuration = 0;
    AnimationCurve bounceScaleX;
    AnimationCurve bounceScaleY;
    AnimationCurve bounceScaleZ;

    // Applies the curves at time t.
    virtual void BounceTween(float t) = 0;

protected:
    Vec3 CurvesAt(float t) const;
    // Replaces the running case with one from that curve time to 1. It ends with the transform, and with this object.
    void Run(float startValue, SimpleCallback onComplete);
    void Stop();

    TweenCasePtr bounceCase;
    Ref<SceneObject> transform;
};

class SimpleBounce final : public BounceBase {
public:
    void Init(SceneObject& target) { transform = target; }
    // Starts over; the callback of a bounce that is cut short doesn't run.
    void Bounce(SimpleCallback onComplete = {});
    void BounceTween(float t) override;
    // Stops where it is.
    void Clear() { Stop(); }
};

// Bounces harder each time it is hit while it still moves.
class JuicyBounce final : public BounceBase {
public:
    float maxBounceDepth = 2;

    void Init(SceneObject& target);
    void Bounce();
    void BounceTween(float t) override;
    // The earliest time at which the y curve is where it is now, so that a restart doesn't jump.
    // `depth` is how far the search is refined already.
    float GetStartBounceTime(int depth) const;
    void Clear();

    float BounceDepth() const { return bounceDepth; }

private:
    void Rest();

    float bounceValue = 0;  // the curve time last applied
    float bounceDepth = 1;  // the exponent of the curves' values
};

}  // namespace Varnholt::Framework::Core
