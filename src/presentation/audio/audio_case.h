// One clip on a given source, with fades and a callback for its end.
#pragma once

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "presentation/audio/audio_clips.h"

namespace engine {
class AudioSource;
}

namespace Varnholt::Framework::Core {

class AudioCase {
public:
    using AudioCallback = std::function<void()>;

    AudioCase(const AudioClip& clip, AudioSource& source, AudioType type, AudioCallback callback = {});
    virtual ~AudioCase() = default;

    // Called the clip's length from now, in scaled time, unless the case is stopped first.
    AudioCase& OnComplete(AudioCallback callback);

    virtual void Play();
    void Stop();
    void FadeIn(float value, float time);
    void FadeOut(float value, float time, bool stop = false);

    Ref<AudioSource> Source() const { return source; }
    AudioType Type() const { return type; }

private:
    Ref<AudioSource> source;
    AudioType type;
    AudioCallback onAudioEnded;
    RoutineHandle endRoutine;
};

}  // namespace Varnholt::Framework::Core
