// Plays a panel's or a popup's entrance and exit from two presets, one animation at a time.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "shell/animation/popup_animation_data.h"

namespace engine {
class CanvasGroup;
}

namespace Varnholt::Framework {

class PopupAnimator final : public Component {
public:
    // Tells whether it was a show. An instant play, and one that is cut short by another, raise nothing.
    Event<bool> OnAnimationComplete;

    std::optional<PopupAnimationData> showPreset;
    std::optional<PopupAnimationData> hidePreset;
    Ref<CanvasGroup> canvasGroup;     // the object's own when left empty
    Ref<SceneObject> particleParent;  // the object itself when left empty
    Ref<SceneObject> rect;            // what moves; the object itself when left empty

    void Show(bool instantly = false) { PlayPreset(showPreset, true, instantly); }
    void Hide(bool instantly = false) { PlayPreset(hidePreset, false, instantly); }
    // Hides when the object is active and its canvas group is more than half opaque.
    void Toggle();
    void PlayPreset(const std::optional<PopupAnimationData>& preset, bool isShow, bool instantly);

    // Stops the running animation where it is, and completes any other tween on the element.
    void KillActive();
    void ApplyFinalState(const PopupAnimationData& preset, bool isShow);

    static motion::Ease curveToEase(const std::optional<AnimationCurve>& curve);

private:
    void OnCreate() override { Prepare(); }

    void Prepare();
    void SpawnParticles(const PopupAnimationData& preset);
    void OnCompleteState(const PopupAnimationData& preset, bool isShow);
    void ApplyFinalPose(const PopupAnimationData& preset, bool isShow);
    Vec3 AnchorPoint() const;
    Vec3 RestPosition() const;

    bool isPrepared = false;
    Vec3 initialAnchorPoint{0};
    Vec3 initialLocalPos{0};
    Vec3 initialLocalScale{1};
    Vec3 initialLocalRotEuler{0};
    motion::Tween activeTween;
    unsigned playCount = 0;
};

}  // namespace Varnholt::Framework
