// The tween of an audio source's volume.
#pragma once

#include "presentation/tween/tween_case.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Varnholt::Framework::Core::AudioTweenCases {

TweenCasePtr DOVolume(AudioSource& source, float resultValue, const TweenTiming& timing);

}  // namespace Varnholt::Framework::Core::AudioTweenCases
