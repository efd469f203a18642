// How one object plays its sound: optionally no more often than a minimum delay, with a pitch that climbs on
// quick repeats, or on a source of its own.
#pragma once

#include <limits>
#include <optional>

#include "presentation/audio/audio_clips.h"
#include "presentation/tween/tween_case.h"
#include "presentation/values/duo_types.h"

namespace engine {
class AudioSource;
}

namespace Varnholt::Framework::Core {

class AudioClipHandler final : public Tracked {
public:
    AudioType audioType = AudioType::Music;  // of the custom source; pooled sounds are always on Sound
    float clipVolume = 1;

    bool advancedSettings = false;  // switches on everything below
    float minDelay = 0;             // scaled seconds between accepted plays
    bool dynamicPitch = false;
    DuoFloat pitchRange{0.8f, 1.2f};
    int pitchSteps = 10;
    float pitchResetTime = 1;
    Ref<AudioSource> customAudioSource;

    AudioClipHandler(AudioType audioType, float clipVolume);
    AudioClipHandler(AudioType audioType, float clipVolume, float minDelay, Ref<AudioSource> customAudioSource = {});
    AudioClipHandler(AudioType audioType, float clipVolume, float minDelay, DuoFloat pitchRange, int pitchSteps,
                     float pitchResetTime, Ref<AudioSource> customAudioSource = {});
    AudioClipHandler(const AudioClipHandler&) = delete;
    AudioClipHandler& operator=(const AudioClipHandler&) = delete;

    // The constructors call it; needed again only after Unload.
    void Init();
    void Unload();

    void Play(const AudioClip& clip) { PlayAt(clip, std::nullopt); }
    // A custom source plays where it is.
    void Play(const AudioClip& clip, Vec3 position) { PlayAt(clip, position); }

    // These two need a custom source; without one there is no tween.
    TweenCasePtr DoVolume(float volume, float duration);
    void StopPlaying();

private:
    void PlayAt(const AudioClip& clip, std::optional<Vec3> position);
    float NextPitch(double now);
    bool HasCustomSource() const { return advancedSettings && customAudioSource; }
    void UpdateCustomVolume();
    void OnVolumeChanged(AudioType type, float volume);

    double lastPlayedTime = std::numeric_limits<float>::lowest();
    int currentPitchStep = 0;
    double lastPitchStepTime = 0;
    TweenCasePtr volumeCase;
};

}  // namespace Varnholt::Framework::Core
