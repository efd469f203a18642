#include "shell/buttons/ui_pulse_rings.h"

#include "engine/motion/tweens.h"
#include "engine/ui/image.h"

namespace Varnholt::Framework {

void UIPulseRings::OnEnable() {
    CreateRings();
    Play();
}

void UIPulseRings::OnDisable() {
    pulseSequence.Kill();
    Cleanup();
}

void UIPulseRings::CreateRings() {
    Cleanup();
    if (!center) return;
    for (int i = 0; i < ringCount; ++i) {
        const Ref<Image> ring = Instantiate(pulseRingTemplate, center.Get());
        SceneObject& object = ring->Object();
        object.SetActive(true);
        if (isChangeSibling) object.SetAsFirstSibling();
        object.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        object.SetPivot(Vec2(0.5f));
        object.SetAnchoredPosition(Vec2(0));
        object.SetSizeDelta(center->Size());
        Rewind(*ring);
        rings.push_back(ring);
    }
}

void UIPulseRings::Play() {
    pulseSequence.Kill();
    pulseSequence = motion::Sequence::Create();
    float start = 0;
    for (const Ref<Image>& ring : rings) {
        Rewind(*ring);
        pulseSequence.Insert(start, motion::Sequence::Create()
                                        .Append(motion::Scale(ring->Object(), endScale, pulseDuration))
                                        .Join(motion::Fade(*ring, endAlpha, pulseDuration))
                                        .SetEase(motion::Ease::OutQuad));
        start += delayBetweenRings;
    }
    pulseSequence.SetOwner(*this).SetLoops(loop ? motion::kForever : 1);
}

void UIPulseRings::Cleanup() {
    for (const Ref<Image>& ring : rings) {
        if (ring) ring->Object().Destroy();
    }
    rings.clear();
}

void UIPulseRings::Rewind(Image& ring) const {
    ring.Object().SetLocalScale(startScale);
    ring.SetAlpha(startAlpha);
}

}  // namespace Varnholt::Framework
