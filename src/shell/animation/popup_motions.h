// The motion of each PopupAnimationType. PopupAnimator is the way to play one.
#pragma once

#include "engine/motion/tween.h"
#include "shell/animation/popup_animation_data.h"

namespace engine {
class CanvasGroup;
}

namespace Varnholt::Framework {

struct PopupPlay {
    const PopupAnimationData& preset;
    bool isShow;
    SceneObject& rect;
    CanvasGroup* group;  // may be null
    Vec3 rest;           // the local position of the element in its place
    motion::Ease curve;
};

// Puts the element in the kind's first pose and starts it moving. A kind that lacks the image it needs logs an error
// and gives no tween.
motion::Tween StartPopupMotion(const PopupPlay& play);

}  // namespace Varnholt::Framework
