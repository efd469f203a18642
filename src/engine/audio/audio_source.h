// Plays clips from a scene object. Whether it is playing follows the frame clock, not the device, so a run
// without sound behaves like one with it. The time scale does not slow it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/motion/animation_curve.h"
#include "engine/scene/component.h"
#include "platform/audio_out.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource final : public Component {
public:
    AudioClip clip;
    bool playOnAwake = true;  // each time it is enabled
    bool loop = false;

    float spatialBlend = 0;  // 0 ignores the source's place, 1 follows it wholly
    float spread = 0;        // degrees: 0 sounds from its own side, 180 from the middle, 360 from the other side
    float minDistance = 1;   // full volume up to here
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AnimationCurve rolloffCurve;  // for Custom: volume over distance / maxDistance

    // Plays a clip once from a place, on an object that goes when the clip is over.
    static void PlayClipAtPoint(const AudioClip& sound, Vec3 position, float volume = 1);

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    // Starts `clip` from its beginning. A disabled source plays nothing.
    void Play();
    // Plays a clip over whatever the source is playing.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const { return !voices.empty(); }

private:
    friend class AudioListener;

    struct Voice {
        platform::VoiceId id;
        platform::VoiceSettings settings;  // as last sent
        float volumeScale;
        float remaining;  // seconds at pitch 1
        int64_t startFrame;
        bool isOneShot;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    void Start(const AudioClip& sound, float volumeScale, bool isOneShot);
    void SendChanges();
    platform::VoiceSettings SettingsFor(float volumeScale, bool isOneShot) const;
    float Rolloff(float distance) const;

    float volume = 1;
    float pitch = 1;
    bool destroyWhenDone = false;
    std::vector<Voice> voices;
};

}  // namespace engine
