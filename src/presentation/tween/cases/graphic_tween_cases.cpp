/*
 * Builds two property cases on a graphic, one for the whole colour and one for its alpha, each
 * blending from the value found at the call.
 */
#include "presentation/tween/cases/graphic_tween_cases.h"

#include "engine/ui/graphic.h"
#include "presentation/tween/cases/property_case.h"

namespace Varnholt::Framework::Core::GraphicTweenCases {
namespace {

using GraphicColor = PropertyCase<Property<Graphic, Color, &Graphic::GetColor, &Graphic::SetColor>>;
using Fade = PropertyCase<Property<Graphic, float, &Graphic::Alpha, &Graphic::SetAlpha>>;

}  // namespace

// Alpha is written too, so a fade running on the same graphic competes for it.
TweenCasePtr DOColor(Graphic& graphic, Color resultValue, const TweenTiming& timing) {
    return StartCase<GraphicColor>(timing, graphic, resultValue);
}

TweenCasePtr DOFade(Graphic& graphic, float resultValue, const TweenTiming& timing) {
    return StartCase<Fade>(timing, graphic, resultValue);
}

}  // namespace Varnholt::Framework::Core::GraphicTweenCases
