// Rings that grow and fade around an element, one after another, for as long as this object is switched on.
// It switches itself off when it first starts. Scaled time.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace engine {
class Image;
}

namespace Varnholt::Framework {

class UIPulseRings final : public Component {
public:
    Ref<SceneObject> center;  // the rings are its children, and start from its size
    Template<Image> pulseRingTemplate;
    int ringCount = 3;
    bool isChangeSibling = true;  // the rings go behind the other children
    float startScale = 0.9f;
    float endScale = 2;
    float pulseDuration = 1.5f;
    float delayBetweenRings = 0.3f;
    float startAlpha = 1;
    float endAlpha = 0;
    bool loop = true;

    void CreateRings();
    void Play();
    void Cleanup();

private:
    void OnEnable() override;
    void OnStart() override { Object().SetActive(false); }
    void OnDisable() override;

    void Rewind(Image& ring) const;

    std::vector<Ref<Image>> rings;
    motion::Sequence pulseSequence;
};

}  // namespace Varnholt::Framework
