// Tweens that work with an animator: blending a layer in or out, and waiting for its clips to end.
#pragma once

#include <string_view>

#include "presentation/tween/tween_case.h"

namespace engine {
class Animator;
}

namespace Varnholt::Framework::Core::AnimationTweenCases {

TweenCasePtr DOLayerWeight(Animator& animator, int layerID, float resultValue, const TweenTiming& timing);
TweenCasePtr DOLayerWeight(Animator& animator, std::string_view layerName, float resultValue,
                           const TweenTiming& timing);

// Completes on the first pass on which nothing plays, also when the animator is gone.
TweenCasePtr WaitForEnd(Animator& animation, float delay = 0, bool unscaledTime = false,
                        UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Varnholt::Framework::Core::AnimationTweenCases
