// The enabled listeners and the global pause.
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct State {
    std::vector<Ref<AudioListener>> listeners;
    bool isPaused = false;
};
Static<State> state;

}  // namespace

bool AudioListener::IsPaused() {
    return state->isPaused;
}

void AudioListener::SetPaused(bool value) {
    state->isPaused = value;
    // At once, since an application that is leaving the foreground may run no further frame.
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) source->SendChanges();
}

Vec3 AudioListener::OffsetTo(Vec3 point) {
    if (state->listeners.empty()) return point;
    const SceneObject& ear = state->listeners.back()->Object();
    return Affine::From(ear.Position(), ear.EulerAngles()).Inverse().Point(point);
}

void AudioListener::OnEnable() {
    state->listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(state->listeners, Ref(this));
}

}  // namespace engine
