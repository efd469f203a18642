// Tweens of canvas groups, layout elements and scroll views.
#pragma once

#include "presentation/tween/tween_case.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class ScrollView;
}  // namespace engine

namespace Varnholt::Framework::Core::UITweenCases {

TweenCasePtr DOFade(CanvasGroup& group, float resultValue, const TweenTiming& timing);
TweenCasePtr DOPreferredHeight(LayoutElement& element, float resultValue, const TweenTiming& timing);
TweenCasePtr DOHorizontalNormalizedPos(ScrollView& view, float resultValue, const TweenTiming& timing);
TweenCasePtr DOVerticalNormalizedPos(ScrollView& view, float resultValue, const TweenTiming& timing);

}  // namespace Varnholt::Framework::Core::UITweenCases
