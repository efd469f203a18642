#include "presentation/tween/behaviors/tween_behavior.h"

#include <limits>

#include "engine/base/time.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {
namespace {

// Any delay uses up the pass in which it runs out.
constexpr float UNTIL_NEXT_PASS = std::numeric_limits<float>::min();

}  // namespace

void TweenBehaviorBase::OnEnable() {
    loopId = 0;
    StartLoop(delay);
}

void TweenBehaviorBase::OnDisable() {
    TweenExtensions::KillActive(tweenCase);
}

void TweenBehaviorBase::StartLoop(float loopDelay) {
    tweenCase = StartTween()->SetDelay(loopDelay);
    ++loopId;
    if (hasCustomCurve) {
        tweenCase->SetCurveEasing(customCurve);
    } else {
        tweenCase->SetEasing(easing);
    }
    if (loopId != loopAmount) tweenCase->OnComplete(this, [this] { OnComplete(); });
}

void TweenBehaviorBase::OnComplete() {
    if (loopType == LoopType::Increment) IncrementLoopChangeValues();
    if (loopType == LoopType::Yoyo) SwapValues();

    // The next loop advances in this same pass. If one frame completes it too, an endless loop would never let go.
    const bool wouldSpin = loopAmount <= 0 && duration <= Time::Delta();
    StartLoop(wouldSpin ? UNTIL_NEXT_PASS : 0);
}

}  // namespace Varnholt::Framework::Core
