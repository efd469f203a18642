// Loops the audio source on its object as music, following the Music volume. One is active at a time.
// The volume that the source was built with becomes its full volume.
#pragma once

#include "engine/scene/component.h"
#include "presentation/audio/audio_clips.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class AudioSource;
}

namespace Varnholt::Framework::Core {

class MusicSource final : public Component {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.3f;

    bool activateAutomatically = false;

    // Adds an audio source with this clip to the object, and a music source over it.
    static Ref<MusicSource> AddTo(SceneObject& object, AudioClip music);

    static Ref<MusicSource> ActiveMusicSource();
    static void ActivateDefault();
    static void UnloadStatic();

    void Init();
    void Unload();

    // Cuts off the source that was active.
    void Activate();
    bool IsActive() const;
    void SetAsDefault();

    // On scaled time.
    void Fade(float value, float duration, float delay = 0, SimpleCallback onComplete = {});
    void SetVolume(float volume);

private:
    void OnStart() override;
    void OnDestroy() override { Unload(); }
    void OnVolumeChanged(AudioType type, float volume);

    Ref<AudioSource> audioSource;
    TweenCasePtr fadeTweenCase;
    float volumeMultiplier = 1;
};

}  // namespace Varnholt::Framework::Core
