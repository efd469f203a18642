// Sound playback for the whole game: the saved volume of each channel, and a pool of sources for one-shots
// that survives scene loads.
//
//     AudioController::PlaySound(AudioController::AudioClips().win);
#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "presentation/audio/audio_clips.h"

namespace engine {
struct AnimationCurve;
class AudioListener;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Varnholt::Framework::Core {

// One pooled source, on a scene object of its own.
class AudioSourceCase {
public:
    AudioSourceCase();

    void Play(const AudioClip& clip, float volumeFactor, AudioType type = AudioType::Sound);
    // Rescales what it is playing, if that is on this channel.
    void OverrideVolume(AudioType type, float volume);

    engine::AudioSource& AudioSource() const { return *audioSource; }
    SceneObject& Object() const { return *sceneObject; }
    bool IsPlaying() const;

private:
    Ref<SceneObject> sceneObject;
    Ref<engine::AudioSource> audioSource;
    AudioType audioType = AudioType::Sound;
    float clipVolume = 1;
};

class AudioController {
public:
    using OnVolumeChangedCallback = Event<AudioType, float>::Callback;
    static inline StaticEvent<AudioType, float> VolumeChanged;

    // Without a clip set it logs an error and stays unstarted.
    static void Init(const Core::AudioClips* audioClips, int audioSourcesPoolSize);
    static void OverrideDefault3DAudioSettings(float maxDistance, float spread, const AnimationCurve& rolloffCurve);
    static void ApplyDefaultSettings(AudioSource& source);
    static void UnloadStatic();

    // Every clip is empty before Init.
    static const Core::AudioClips& AudioClips();

    // One-shots on the Sound channel. Neither applies minDelay: an AudioClipHandler does that.
    static void PlaySound(const AudioClip& clip, float volumePercentage = 1, float pitch = 1, float minDelay = 0);
    static void PlaySound(const AudioClip& clip, Vec3 position, float volumePercentage = 1, float pitch = 1,
                          float minDelay = 0);
    static void PlayButtonSound() { PlaySound(AudioClips().buttonSound); }
    static void PlayCloseButtonSound() { PlaySound(AudioClips().closeButtonSound); }
    static bool PlayedSoundThisFrame();

    static float GetVolume(AudioType audioType);
    static void SetVolume(AudioType audioType, float volume);
    // Only at full volume.
    static bool IsAudioTypeActive(AudioType audioType) { return GetVolume(audioType) == 1; }

    // The first idle source; the pool grows when there is none.
    static AudioSourceCase& GetAudioSource();
    static void ReleaseSources();

    static Ref<engine::AudioListener> AudioListener();
    static void CreateAudioListener();
    // Returns the listener's object. It is lost with the parent's scene unless it is reset first.
    static SceneObject& AttachAudioListener(SceneObject& parent);
    static void ResetAudioLisenerParent();
};

}  // namespace Varnholt::Framework::Core
