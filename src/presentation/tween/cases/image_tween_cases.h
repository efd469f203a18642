// The tween of a filled image's amount.
#pragma once

#include "presentation/tween/tween_case.h"

namespace engine {
class Image;
}  // namespace engine

namespace Varnholt::Framework::Core::ImageTweenCases {

TweenCasePtr DOFillAmount(Image& image, float resultValue, const TweenTiming& timing);

}  // namespace Varnholt::Framework::Core::ImageTweenCases
