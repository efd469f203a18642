// Switching between music sources, and their fades.
#include "presentation/audio/music_source.h"

#include "engine/audio/audio_source.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {
namespace {

// Shared by all music sources. Either reference may be empty: there is no default until
// SetAsDefault runs, and no active source until the first Activate.
struct State {
    Ref<MusicSource> defaultMusicSource;
    Ref<MusicSource> activeMusicSource;
};
Static<State> state;

}  // namespace

// The new source is silent and has not been set up. Call Init before Activate, because Init is
// what finds the audio source that Activate plays.
Ref<MusicSource> MusicSource::AddTo(SceneObject& object, AudioClip music) {
    const Ref<AudioSource> source = object.AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = std::move(music);
    return object.AddComponent<MusicSource>();
}

Ref<MusicSource> MusicSource::ActiveMusicSource() {
    return state->activeMusicSource;
}

void MusicSource::ActivateDefault() {
    if (state->defaultMusicSource) state->defaultMusicSource->Activate();
}

void MusicSource::UnloadStatic() {
    state.Reset();
}

void MusicSource::Init() {
    // After the first time, the source's volume includes the channel's and is no longer the one it was built with.
    if (!audioSource) {
        audioSource = GetComponent<AudioSource>();
        volumeMultiplier = audioSource->Volume();
    }
    audioSource->loop = true;
    audioSource->playOnAwake = false;
    SetVolume(1);
    // Removes the listener that an earlier Init may have added, so that calling Init again leaves
    // one subscription and not two.
    Unload();
    AudioController::VolumeChanged.Add(this, &MusicSource::OnVolumeChanged);
}

void MusicSource::Unload() {
    AudioController::VolumeChanged.Remove(this, &MusicSource::OnVolumeChanged);
}

void MusicSource::Activate() {
    // Returning here keeps a track that is already active from being started over.
    if (IsActive()) return;
    if (const Ref<MusicSource> previous = state->activeMusicSource) {
        previous->audioSource->SetVolume(0);
        previous->audioSource->Stop();
    }
    audioSource->Play();
    Fade(1, DEFAULT_FADE_DURATION);
    state->activeMusicSource = this;
}

bool MusicSource::IsActive() const {
    return state->activeMusicSource.Get() == this;
}

void MusicSource::SetAsDefault() {
    state->defaultMusicSource = this;
}

void MusicSource::Fade(float value, float duration, float delay, SimpleCallback onComplete) {
    // Ends the fade that is still running, or two tweens would write different volumes to the same
    // source.
    TweenExtensions::KillActive(fadeTweenCase);
    const auto step = [this](float volume) { SetVolume(volume); };
    fadeTweenCase = Tween::DoFloat(audioSource->Volume(), value, duration, step, delay)->SetOwner(this);
    if (onComplete) fadeTweenCase->OnComplete(std::move(onComplete));
}

void MusicSource::SetVolume(float volume) {
    // Three factors make up the volume: with the Music channel at 0.5, a requested volume of 1 and
    // a source built with 0.8, the result is 0.4. The channel is read anew on each call, so a fade
    // picks up a changed setting at its next step.
    audioSource->SetVolume(AudioController::GetVolume(AudioType::Music) * volume * volumeMultiplier);
}

void MusicSource::OnStart() {
    if (!activateAutomatically) return;
    // Must come before Activate, which uses the audio source without checking that it has been
    // found.
    Init();
    Activate();
}

void MusicSource::OnVolumeChanged(AudioType type, float volume) {
    if (type == AudioType::Music) audioSource->SetVolume(volumeMultiplier * volume);
}

}  // namespace Varnholt::Framework::Core
