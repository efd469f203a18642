// The channel volumes with their save, the pool of sources and the listener.
#include "presentation/audio/audio_controller.h"

#include <deque>
#include <map>

#include "core/save/save_controller.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Varnholt::Framework::Core {
namespace {

struct VolumeData {
    // Core:: is needed because the member has the same name as its type.
    Core::AudioType AudioType = Core::AudioType::Music;
    float Volume = 1;
};
BOOST_DESCRIBE_STRUCT(VolumeData, (), (AudioType, Volume))

struct AudioSave : ISaveObject {
    std::vector<VolumeData> VolumeDatas;

    void Flush() override {
        // Rebuilt from the live volumes; without the clear, each flush would add both channels
        // again. A channel that was never set is written as 1.
        VolumeDatas.clear();
        for (const auto& channel : Enumerators<AudioType>()) {
            VolumeDatas.push_back({channel.value, AudioController::GetVolume(channel.value)});
        }
    }
};
BOOST_DESCRIBE_STRUCT(AudioSave, (), (VolumeDatas))

struct State {
    std::deque<AudioSourceCase> audioSourcesPool;  // grows without moving the cases that were handed out
    AudioClips audioClips;
    Ref<AudioListener> audioListener;
    std::map<AudioType, float> volumeDictionary;
    // Below any frame count, so no frame counts as having played a sound before the first one.
    std::int64_t lastSoundFrame = -1;

    float maxDistance = 30;
    float spread = 180;
    AnimationCurve rolloffCurve = AnimationCurve::Linear(0, 1, 1, 0);
};
Static<State> state;

SceneObject& CreatePersistent(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossLoads();
    return object;
}

// A null position means a sound without a place in the scene. An empty clip is turned away before
// a source is taken or the frame is noted.
void PlayPooled(const AudioClip& clip, const Vec3* position, float volume, float pitch) {
    if (!clip) return Log::Error("[AudioController]: Audio clip is null");
    AudioSourceCase& sourceCase = AudioController::GetAudioSource();
    if (position) sourceCase.Object().SetPosition(*position);
    // Written for both cases, since a reused source still has the blend of its last sound.
    sourceCase.AudioSource().spatialBlend = position ? 1 : 0;
    sourceCase.AudioSource().SetPitch(pitch);
    sourceCase.Play(clip, volume, AudioType::Sound);
    // Set for pooled one-shots only, so a sound on a handler's custom source does not show in
    // PlayedSoundThisFrame.
    state->lastSoundFrame = Time::FrameCount();
}

}  // namespace

AudioSourceCase::AudioSourceCase()
    : sceneObject(CreatePersistent("[AUDIO SOURCE OBJECT]")),
      audioSource(sceneObject->AddComponent<engine::AudioSource>()) {
    audioSource->playOnAwake = false;
    // Copies the 3D settings as they are now; a later override does not reach this source by
    // itself.
    AudioController::ApplyDefaultSettings(*audioSource);
}

void AudioSourceCase::Play(const AudioClip& clip, float volumeFactor, AudioType type) {
    audioType = type;
    // The factor is kept apart from the channel's volume so that OverrideVolume can rescale it: a
    // clip at 0.5 goes from 0.5 to 0.2 when its channel drops from 1 to 0.4.
    clipVolume = volumeFactor;
    audioSource->clip = clip;
    audioSource->SetVolume(AudioController::GetVolume(type) * clipVolume);
    audioSource->Play();
}

void AudioSourceCase::OverrideVolume(AudioType type, float volume) {
    // An idle source can be skipped, because Play works out its volume afresh.
    if (IsPlaying() && audioType == type) audioSource->SetVolume(clipVolume * volume);
}

bool AudioSourceCase::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

void AudioController::Init(const Core::AudioClips* audioClips, int audioSourcesPoolSize) {
    if (!audioClips) {
        return Log::Error("[AudioController]: Audio Clips is NULL! Please assign the audio clip set in the settings.");
    }
    const Ref<AudioSave> save = SaveController::GetSaveObject<AudioSave>("audio");
    // Only channels found in the save are set; GetVolume answers 1 for the others. VolumeChanged
    // is not raised here, so existing handlers are not told of the loaded volumes.
    for (const VolumeData& stored : save->VolumeDatas) state->volumeDictionary[stored.AudioType] = stored.Volume;
    CreateAudioListener();
    state->audioClips = *audioClips;
    // Adds to the pool, so the size is what this call creates and not a limit.
    for (int i = 0; i < audioSourcesPoolSize; ++i) state->audioSourcesPool.emplace_back();
}

void AudioController::OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                                     const AnimationCurve& rolloffCurve) {
    // Reaches only sources created or given the defaults afterwards, so call it before Init if the
    // first pool is to have these values.
    state->maxDistance = maxDistance;
    state->spread = spread;
    state->rolloffCurve = rolloffCurve;
}

void AudioController::ApplyDefaultSettings(AudioSource& source) {
    source.maxDistance = state->maxDistance;
    source.spread = state->spread;
    source.rolloffMode = AudioRolloffMode::Custom;
    source.rolloffCurve = state->rolloffCurve;
}

void AudioController::UnloadStatic() {
    state.Reset();
    // Handlers that subscribed earlier have to call Init again to follow volume changes.
    VolumeChanged.Clear();
}

const AudioClips& AudioController::AudioClips() {
    return state->audioClips;
}

void AudioController::PlaySound(const AudioClip& clip, float volumePercentage, float pitch, float /*minDelay*/) {
    PlayPooled(clip, nullptr, volumePercentage, pitch);
}

void AudioController::PlaySound(const AudioClip& clip, Vec3 position, float volumePercentage, float pitch,
                                float /*minDelay*/) {
    PlayPooled(clip, &position, volumePercentage, pitch);
}

bool AudioController::PlayedSoundThisFrame() {
    return state->lastSoundFrame == Time::FrameCount();
}

float AudioController::GetVolume(AudioType audioType) {
    const auto found = state->volumeDictionary.find(audioType);
    // Full volume for a channel with no entry, which also covers calls made before Init.
    return found == state->volumeDictionary.end() ? 1 : found->second;
}

void AudioController::SetVolume(AudioType audioType, float volume) {
    for (AudioSourceCase& sourceCase : state->audioSourcesPool) sourceCase.OverrideVolume(audioType, volume);
    // Stored before the event is raised, so a listener that asks GetVolume gets the new value. The
    // pooled sources above are given it directly and do not depend on this order.
    state->volumeDictionary[audioType] = volume;
    SaveController::MarkAsSaveIsRequired();
    VolumeChanged(audioType, volume);
}

AudioSourceCase& AudioController::GetAudioSource() {
    for (AudioSourceCase& sourceCase : state->audioSourcesPool) {
        // Nothing reserves the source: until the caller plays something on it, the next call
        // returns the same one.
        if (!sourceCase.IsPlaying()) return sourceCase;
    }
    // With two sources both playing, a third is made and stays in the pool for reuse.
    return state->audioSourcesPool.emplace_back();
}

void AudioController::ReleaseSources() {
    for (const AudioSourceCase& sourceCase : state->audioSourcesPool) {
        if (sourceCase.IsPlaying()) sourceCase.AudioSource().Stop();
    }
}

Ref<AudioListener> AudioController::AudioListener() {
    return state->audioListener;
}

void AudioController::CreateAudioListener() {
    // Lets AttachAudioListener call this every time without making a second listener.
    if (state->audioListener) return;
    state->audioListener = CreatePersistent("[AUDIO LISTENER]").AddComponent<engine::AudioListener>();
}

SceneObject& AudioController::AttachAudioListener(SceneObject& parent) {
    CreateAudioListener();
    SceneObject& listener = state->audioListener->Object();
    listener.SetParent(&parent);
    // Zeroed after the parent is set, as both values are relative to it: the listener then sits
    // exactly on the parent and turns with it.
    listener.SetLocalPosition(Vec3(0));
    listener.SetLocalEulerAngles(Vec3(0));
    return listener;
}

void AudioController::ResetAudioLisenerParent() {
    if (!state->audioListener) return;
    SceneObject& listener = state->audioListener->Object();
    listener.SetParent(nullptr);
    // Under a parent the listener shares the fate of that parent's scene, so it is marked as
    // persistent again once detached.
    listener.KeepAcrossLoads();
}

}  // namespace Varnholt::Framework::Core
