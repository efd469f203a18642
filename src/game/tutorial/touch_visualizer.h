// A dot that follows the pressed pointer, for recordings and demonstrations.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

// It switches `canvasRect` off between touches, so it must not be on or below that object.
class TouchVisualizer final : public Component {
public:
    Ref<SceneObject> feedbackDot;  // anchored at the centre of canvasRect
    Ref<SceneObject> canvasRect;
    float smoothSpeed = 15;
    float scaleDuration = 0.15f;

private:
    void OnStart() override { feedbackDot->SetLocalScale(0); }
    void OnUpdate() override;

    void Show();
    void Hide();
    motion::Tween ScaleDot(float scale, motion::Ease ease);
    Vec2 PointerOnCanvas() const;

    bool isActive = false;
    motion::Tween scaleTween;
};

}  // namespace Varnholt
