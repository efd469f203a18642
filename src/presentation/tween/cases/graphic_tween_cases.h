// Tweens of a UI graphic's colour. A fade writes the alpha alone.
#pragma once

#include "engine/base/color.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace Varnholt::Framework::Core::GraphicTweenCases {

TweenCasePtr DOColor(Graphic& graphic, Color resultValue, const TweenTiming& timing);
TweenCasePtr DOFade(Graphic& graphic, float resultValue, const TweenTiming& timing);

}  // namespace Varnholt::Framework::Core::GraphicTweenCases
