// The fades, and the routine that waits for the clip's end.
#include "presentation/audio/audio_case.h"

#include "engine/audio/audio_source.h"
#include "presentation/tween/cases/audio_tween_cases.h"
#include "presentation/tween/tween.h"

namespace Varnholt::Framework::Core {
namespace {

// Holds its own copy of the callback, so the case need not outlive the clip.
Routine CallAtEnd(float length, AudioCase::AudioCallback callback) {
    co_await Seconds(length);
    if (callback) callback();
}

}  // namespace

AudioCase::AudioCase(const AudioClip& clip, AudioSource& source, AudioType type, AudioCallback callback)
    : source(source), type(type) {
    source.clip = clip;
    if (callback) OnComplete(std::move(callback));
}

AudioCase& AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded = std::move(callback);
    Tween::StopCustomRoutine(endRoutine);
    endRoutine = Tween::InvokeRoutine(CallAtEnd(source->clip.Length(), onAudioEnded));
    return *this;
}

void AudioCase::Play() {
    source->Play();
}

void AudioCase::Stop() {
    if (source) source->Stop();
    Tween::StopCustomRoutine(endRoutine);
}

void AudioCase::FadeIn(float value, float time) {
    AudioTweenCases::DOVolume(*source, value, time);
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    const TweenCasePtr fade = AudioTweenCases::DOVolume(*source, value, time);
    if (stop) fade->OnComplete(source.Get(), [faded = source] { faded->Stop(); });
}

}  // namespace Varnholt::Framework::Core
