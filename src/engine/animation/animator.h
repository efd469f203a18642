// A small animation state machine. Each layer plays one clip at a time, and a clip is a function that poses objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct AnimationClip {
    struct Marker {
        float time;  // seconds; at most the clip's length
        Action call;
    };

    std::string name;
    float length = 0;  // seconds
    // Called every frame, with the seconds into the clip and the weight of its layer.
    std::function<void(float time, float weight)> pose;
    bool loop = false;
    std::vector<Marker> markers;  // called as the clip passes them
    std::string next;             // the clip that follows; without one the last pose stays
};

class Animator final : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    std::string entryClip;  // plays each time the animator is enabled

    // Layer 0 always exists. Layers pose in the order they were added.
    int AddLayer(std::string name, float weight = 1);
    void AddClip(AnimationClip clip, int layer = 0);
    void AddTrigger(std::string trigger, std::string clipName);

    // Starts the clip on its layer and poses its first frame. An unknown name is logged.
    void Play(std::string_view clipName);
    void SetTrigger(std::string_view trigger);

    bool IsPlaying() const;  // false once every layer's clip has ended
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimationClip* CurrentClip(int layer = 0) const { return layers.at(layer).clip; }

    int GetLayerIndex(std::string_view name) const;  // -1 for an unknown name
    // An unknown layer weighs 0 and can't be changed.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

private:
    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<std::shared_ptr<const AnimationClip>> clips;
        const AnimationClip* clip = nullptr;
        float time = 0;
        bool isPlaying = false;
        unsigned run = 0;  // counts starts and stops, so that a marker's interference is noticed
    };
    struct Trigger {
        std::string name;
        std::string clipName;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Advance(size_t layerIndex, float step);
    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }

    std::vector<Layer> layers{Layer{"Base Layer"}};
    std::vector<Trigger> triggers;
};

}  // namespace engine
