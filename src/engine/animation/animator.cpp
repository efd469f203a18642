/*
 * Plays clips on layers. Play finds a clip by name and restarts its layer, OnUpdate moves the
 * playing layers on, and Advance poses the clip, calls the markers it passed and starts the clip
 * that follows. Markers are outside code and may start clips, disable the animator or add layers
 * in the middle of Advance, so each layer carries a run number that shows when its state was
 * replaced.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace engine {

int Animator::AddLayer(std::string name, float weight) {
    layers.push_back({std::move(name), weight});
    return static_cast<int>(layers.size()) - 1;
}

void Animator::AddClip(AnimationClip clip, int layer) {
    // Clips are held by pointer, so the one being played keeps its address when others are added.
    // An unknown layer throws.
    layers.at(layer).clips.push_back(std::make_shared<AnimationClip>(std::move(clip)));
}

void Animator::AddTrigger(std::string trigger, std::string clipName) {
    triggers.push_back({std::move(trigger), std::move(clipName)});
}

// The first match in layer order wins, and other layers play on. A clip that is already running
// starts again from 0.
void Animator::Play(std::string_view clipName) {
    for (Layer& layer : layers) {
        for (const auto& clip : layer.clips) {
            if (clip->name != clipName) continue;
            layer.clip = clip.get();
            layer.time = 0;
            layer.isPlaying = true;
            ++layer.run;
            if (clip->pose) clip->pose(0, layer.weight);
            return;
        }
    }
    Log::Warning("[Animator]: {} has no clip named {}", Object().Name(), clipName);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(triggers, trigger, &Trigger::name);
    if (found == triggers.end()) {
        Log::Warning("[Animator]: {} has no trigger named {}", Object().Name(), trigger);
        return;
    }
    Play(found->clipName);
}

bool Animator::IsPlaying() const {
    return std::ranges::any_of(layers, &Layer::isPlaying);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const Layer& layer : layers) {
        for (const auto& clip : layer.clips) {
            if (clip->name == name) return clip.get();
        }
    }
    return nullptr;
}

int Animator::GetLayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &Layer::name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

float Animator::GetLayerWeight(int layer) const {
    return HasLayer(layer) ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

void Animator::OnEnable() {
    if (!entryClip.empty()) Play(entryClip);
}

void Animator::OnDisable() {
    for (Layer& layer : layers) {
        layer.clip = nullptr;
        layer.isPlaying = false;
        ++layer.run;
    }
}

void Animator::OnUpdate() {
    const float step = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    // While time stands still nothing is posed, so a changed layer weight shows only once time
    // moves again.
    if (step <= 0) return;
    // Goes by index and rereads the size, because a marker may add a layer during the loop.
    for (size_t index = 0; index < layers.size(); ++index) {
        if (layers[index].isPlaying) Advance(index, step);
    }
}

void Animator::Advance(size_t layerIndex, float step) {
    Layer& layer = layers[layerIndex];
    const AnimationClip& clip = *layer.clip;
    const float from = layer.time;
    const float to = from + step;
    const bool hasEnded = to >= clip.length;
    // A looping clip of length 0 doesn't wrap, having nothing to wrap around. It stays at time 0
    // and keeps playing.
    const bool wraps = hasEnded && clip.loop && clip.length > 0;
    const unsigned run = layer.run;

    layer.time = wraps ? Repeat(to, clip.length) : std::min(to, clip.length);
    layer.isPlaying = !hasEnded || clip.loop;
    const float now = layer.time;
    if (clip.pose) clip.pose(now, layer.weight);

    for (const AnimationClip::Marker& marker : clip.markers) {
        // The span includes its start but not its end, so a marker exactly at the end waits for
        // the next frame and isn't called twice. When a loop of length 1 goes from 0.9 by 0.3, it
        // wraps to 0.2: markers at 0.95 and 0.1 are called, one at 0.5 is not.
        const bool isPassed = marker.time >= from && (marker.time < to || hasEnded);
        if (isPassed || (wraps && marker.time < now)) marker.call();
        // Looks the layer up again, since a marker that added a layer may have moved them all.
        // After a restart or stop, the remaining markers and the next clip no longer apply.
        if (layers[layerIndex].run != run) return;
    }
    // Time left over past the end isn't carried on: the next clip starts at 0.
    if (hasEnded && !clip.loop && !clip.next.empty()) Play(clip.next);
}

}  // namespace engine
