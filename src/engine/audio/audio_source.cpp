// Keeps each voice's clock, and tells the device once a frame what has changed about it.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/app/device.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/time.h"

namespace engine {
namespace {

// Above zero, so that the time left of an unpaused voice keeps falling: at 0.01 a clip of 1 second
// lasts 100.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3;
// A clip played at the camera should not be faint just because the camera stands back from the listener.
constexpr float kPointClipReach = 50;

}  // namespace

void AudioSource::PlayClipAtPoint(const AudioClip& sound, Vec3 position, float volume) {
    SceneObject& holder = SceneObject::Create("One shot audio");
    holder.SetPosition(position);
    // The new source has playOnAwake set but an empty clip, so enabling it starts nothing by
    // itself.
    const Ref<AudioSource> source = holder.AddComponent<AudioSource>();
    source->spatialBlend = 1;
    source->minDistance = kPointClipReach;
    // If the clip cannot be played, no voice is added and the first late update removes the
    // holder.
    source->destroyWhenDone = true;
    source->PlayOneShot(sound, volume);
}

void AudioSource::SetPitch(float value) {
    pitch = Clamp(value, kLowestPitch, kHighestPitch);
}

void AudioSource::Play() {
    // The one voice that is not a one-shot is replaced, so a source has at most one of them;
    // one-shots play on.
    const auto previous = std::ranges::find(voices, false, &Voice::isOneShot);
    if (previous != voices.end()) {
        Device().audioOut->Stop(previous->id);
        voices.erase(previous);
    }
    Start(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    Start(sound, volumeScale, true);
}

void AudioSource::Stop() {
    for (const Voice& voice : voices) Device().audioOut->Stop(voice.id);
    voices.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnLateUpdate() {
    for (Voice& voice : voices) {
        // This frame's time had passed before a voice that started in it.
        if (voice.startFrame == Time::FrameCount() || voice.settings.paused || voice.settings.loop) continue;
        // Counted in seconds at pitch 1: a frame of 0.1 seconds at pitch 2 uses up 0.2. The pitch
        // is the one last sent, because changes made in this frame go out only afterwards.
        voice.remaining -= Time::UnscaledDelta() * voice.settings.pitch;
    }
    SendChanges();
    // A voice that is over is forgotten, not stopped: the device runs a little behind and plays it out.
    std::erase_if(voices, [](const Voice& voice) { return voice.remaining <= 0; });
    // Tested after the finished voices are erased, so the holder goes in the same frame as its
    // last voice.
    if (destroyWhenDone && voices.empty()) Object().Destroy();
}

void AudioSource::Start(const AudioClip& sound, float volumeScale, bool isOneShot) {
    // Samples may read the file, so a disabled source does not even ask for it.
    const platform::Sound* samples = IsActiveAndEnabled() ? sound.Samples() : nullptr;
    if (!samples) return;
    const platform::VoiceSettings settings = SettingsFor(volumeScale, isOneShot);
    const platform::VoiceId id = Device().audioOut->Play(*samples, settings);
    // The settings are kept as sent, for SendChanges to compare with.
    voices.push_back({id, settings, volumeScale, samples->Seconds(), Time::FrameCount(), isOneShot});
}

// Works the settings out anew for each voice and calls the device only where they differ. The
// listener calls this too when the pause changes, outside the late update.
void AudioSource::SendChanges() {
    for (Voice& voice : voices) {
        const platform::VoiceSettings settings = SettingsFor(voice.volumeScale, voice.isOneShot);
        if (settings == voice.settings) continue;
        voice.settings = settings;
        Device().audioOut->Adjust(voice.id, settings);
    }
}

platform::VoiceSettings AudioSource::SettingsFor(float volumeScale, bool isOneShot) const {
    // One-shots never loop, even on a looping source: a looping voice does not count down and
    // would stay until stopped.
    platform::VoiceSettings settings{
        .gain = volume * volumeScale, .pitch = pitch, .loop = loop && !isOneShot, .paused = AudioListener::IsPaused()};
    if (spatialBlend > 0) {
        const Vec3 offset = AudioListener::OffsetTo(Object().Position());
        // The blend moves the gain from unchanged towards the rolloff: a rolloff of 0.2 at blend
        // 0.5 gives a factor of 0.6.
        settings.gain *= Lerp(1.f, Rolloff(Length(offset)), spatialBlend);
        // The x of the direction is -1 at the far left and 1 at the far right. A spread of 120
        // degrees multiplies it by cos 60°, which is a half.
        settings.pan = Normalized(offset).x * std::cos(spread / 2 * kDegToRad) * Clamp01(spatialBlend);
    }
    return settings;
}

float AudioSource::Rolloff(float distance) const {
    switch (rolloffMode) {
        case AudioRolloffMode::Linear: return 1 - InverseLerp(minDistance, maxDistance, distance);
        case AudioRolloffMode::Custom: return Clamp01(rolloffCurve.Evaluate(InverseLerp(0, maxDistance, distance)));
        // Leaves the switch for the calculation below it.
        case AudioRolloffMode::Logarithmic: break;
    }
    const float reach = std::min(distance, maxDistance);
    // With the default distances 1 and 500, a source at 4 has a volume of 0.25, and from 500 on it
    // stays at 0.002 rather than falling silent. The first test also keeps a zero distance out of
    // the division.
    return reach <= minDistance ? 1 : minDistance / reach;
}

}  // namespace engine
