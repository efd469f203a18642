// The delay between plays, the climbing pitch and the custom source.
#include "presentation/audio/audio_clip_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {

AudioClipHandler::AudioClipHandler(AudioType audioType, float clipVolume)
    : audioType(audioType), clipVolume(clipVolume) {
    Init();
}

// Turns the advanced settings on even when the source is empty; plays then obey the delay but go
// to the controller's pool.
AudioClipHandler::AudioClipHandler(AudioType audioType, float clipVolume, float minDelay,
                                   Ref<AudioSource> customAudioSource)
    : audioType(audioType),
      clipVolume(clipVolume),
      advancedSettings(true),
      minDelay(minDelay),
      customAudioSource(customAudioSource) {
    Init();
}

AudioClipHandler::AudioClipHandler(AudioType audioType, float clipVolume, float minDelay, DuoFloat pitchRange,
                                   int pitchSteps, float pitchResetTime, Ref<AudioSource> customAudioSource)
    : AudioClipHandler(audioType, clipVolume, minDelay, customAudioSource) {
    dynamicPitch = true;
    this->pitchRange = pitchRange;
    this->pitchSteps = pitchSteps;
    this->pitchResetTime = pitchResetTime;
}

void AudioClipHandler::Init() {
    AudioController::VolumeChanged.Add(this, &AudioClipHandler::OnVolumeChanged);
    // So far back that the first play passes the delay check.
    lastPlayedTime = std::numeric_limits<float>::lowest();
}

void AudioClipHandler::Unload() {
    AudioController::VolumeChanged.RemoveAll(this);
    // The fade's step writes through this handler, so it must not run on after the unload.
    TweenExtensions::KillActive(volumeCase);
}

TweenCasePtr AudioClipHandler::DoVolume(float volume, float duration) {
    if (!HasCustomSource()) return nullptr;
    // Two fades at once would both write clipVolume. The new one starts from the value it has now,
    // and its end value stays in force for later plays.
    TweenExtensions::KillActive(volumeCase);
    const auto step = [this](float value) {
        clipVolume = value;
        UpdateCustomVolume();
    };
    volumeCase = Tween::DoFloat(clipVolume, volume, duration, step)->SetOwner(this);
    return volumeCase;
}

void AudioClipHandler::StopPlaying() {
    if (HasCustomSource()) customAudioSource->Stop();
}

void AudioClipHandler::PlayAt(const AudioClip& clip, std::optional<Vec3> position) {
    float pitch = 1;
    if (advancedSettings) {
        const double now = Time::Now();
        // A refused play changes neither the time nor the pitch step. With a delay of 0.1, plays
        // at 1.00, 1.06 and 1.12 give sound, nothing, sound, as the third is measured from the
        // first.
        if (static_cast<float>(now - lastPlayedTime) < minDelay) return;
        lastPlayedTime = now;
        if (dynamicPitch) pitch = NextPitch(now);
    }
    if (HasCustomSource()) {
        customAudioSource->clip = clip;
        UpdateCustomVolume();
        customAudioSource->SetPitch(pitch);
        customAudioSource->Play();
    } else if (position) {
        AudioController::PlaySound(clip, *position, clipVolume, pitch);
    } else {
        AudioController::PlaySound(clip, clipVolume, pitch);
    }
}

float AudioClipHandler::NextPitch(double now) {
    // Despite its name, lastPitchStepTime holds the moment the climb expires. With a reset time of
    // 1, a play at 5.0 that starts at step 0 sets it to 6.0; one at 5.5 is step 1 and moves it to
    // 6.5; one at 7.0 is step 0 again.
    currentPitchStep = now > lastPitchStepTime ? 0 : currentPitchStep + 1;
    lastPitchStepTime = now + pitchResetTime;
    // With the default range and 10 steps, step 5 is halfway, a pitch of 1.0.
    return pitchRange.Lerp(InverseLerp(0, pitchSteps, currentPitchStep));
}

void AudioClipHandler::UpdateCustomVolume() {
    if (HasCustomSource()) customAudioSource->SetVolume(AudioController::GetVolume(audioType) * clipVolume);
}

void AudioClipHandler::OnVolumeChanged(AudioType type, float volume) {
    // Rescales a sound already playing on the custom source; the controller does the same for its
    // pooled ones.
    if (HasCustomSource() && type == audioType) customAudioSource->SetVolume(clipVolume * volume);
}

}  // namespace Varnholt::Framework::Core
