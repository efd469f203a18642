// The fill tween of a rounded bar. Every Image can be both sliced and filled, so it is the ordinary image tween.
#pragma once

#include "presentation/tween/cases/image_tween_cases.h"

namespace Varnholt::SlicedFilledImageExtensions {

using ImageTweenCases::DOFillAmount;

}  // namespace Varnholt::SlicedFilledImageExtensions
