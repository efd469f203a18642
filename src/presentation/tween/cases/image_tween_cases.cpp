/*
 * Tweens an image's fill amount through a property case, from the amount found at the call to the
 * result, which completion writes exactly.
 */
#include "presentation/tween/cases/image_tween_cases.h"

#include "engine/ui/image.h"
#include "presentation/tween/cases/property_case.h"

namespace Varnholt::Framework::Core::ImageTweenCases {
namespace {

using ImageFill = PropertyCase<Property<Image, float, &Image::FillAmount, &Image::SetFillAmount>>;

}  // namespace

TweenCasePtr DOFillAmount(Image& image, float resultValue, const TweenTiming& timing) {
    return StartCase<ImageFill>(timing, image, resultValue);
}

}  // namespace Varnholt::Framework::Core::ImageTweenCases
