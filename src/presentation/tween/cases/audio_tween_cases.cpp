/*
 * Tweens an audio source's volume through a property case, which reads the starting volume when it
 * is made and writes the exact result on completion.
 */
#include "presentation/tween/cases/audio_tween_cases.h"

#include "engine/audio/audio_source.h"
#include "presentation/tween/cases/property_case.h"

namespace Varnholt::Framework::Core::AudioTweenCases {
namespace {

using Volume = PropertyCase<Property<AudioSource, float, &AudioSource::Volume, &AudioSource::SetVolume>>;

}  // namespace

TweenCasePtr DOVolume(AudioSource& source, float resultValue, const TweenTiming& timing) {
    return StartCase<Volume>(timing, source, resultValue);
}

}  // namespace Varnholt::Framework::Core::AudioTweenCases
