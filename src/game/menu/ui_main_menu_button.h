// A menu button that slides sideways off the screen and back.
#pragma once

#include "engine/motion/animation_curve.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class Button;
}

namespace Varnholt {

class UIMainMenuButton {
public:
    Ref<SceneObject> rect;
    Ref<engine::Button> button;
    AnimationCurve showStoreAdButtonsCurve;
    AnimationCurve hideStoreAdButtonsCurve;
    float showHideDuration = 0;  // seconds

    // Where the button is now becomes its place on the screen.
    void Init(float hiddenX);
    // Both are ignored while it slides.
    void Show(bool immediately = false);
    void Hide(bool immediately = false);

    Ref<engine::Button> Button() const { return button; }

private:
    void Slide(float fromX, float toX, const AnimationCurve& curve, bool immediately);

    float savedRectPosX = 0;
    float rectXPosBehindOfTheScreen = 0;
    TweenCasePtr showHideCase;
};

}  // namespace Varnholt
