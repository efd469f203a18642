// Tweens of an object's rectangle: where it is anchored, and how large it is.
#pragma once

#include "presentation/tween/cases/tween_target.h"
#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core::RectTransformTweenCases {

TweenCasePtr DOAnchoredPosition(TweenTarget target, Vec2 resultValue, const TweenTiming& timing);
TweenCasePtr DOAnchoredPosition(TweenTarget target, Vec3 resultValue, const TweenTiming& timing);
// On the way, the height aimed for is the result's times the curve's value at the raw state.
TweenCasePtr DOAnchoredPositionWithVerticalOffset(TweenTarget target, Vec2 resultValue, AnimationCurve verticalOffset,
                                                  const TweenTiming& timing);
// The shake grows with the eased state and ends where it began.
TweenCasePtr DOAnchoredPositionShake(TweenTarget target, float magnitude, const TweenTiming& timing);

// Both tween the size delta: to the vector's x and y, or to its present value times the factor.
TweenCasePtr DOSize(TweenTarget target, Vec3 resultValue, const TweenTiming& timing);
TweenCasePtr DOSizeScale(TweenTarget target, float factor, const TweenTiming& timing);

}  // namespace Varnholt::Framework::Core::RectTransformTweenCases
