// The frost that lies over the screen while the countdown is frozen.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/powerups/pu_type.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class Image;
}

namespace Varnholt {

class PUFreezeVisualsBehavior final : public Component {
public:
    Ref<Image> overlayImage;  // on another object, which is switched on and off
    float fadeInDuration = 0.5f;
    Ease::Type fadeInEasingType = Ease::Type::Linear;
    float fadeOutDuration = 0.5f;
    Ease::Type fadeOutEasingType = Ease::Type::Linear;
    AudioClip freezeSound;

    void EnableVisuals();
    void DisableVisuals();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPUUsed(PUType type);
    TweenCasePtr FadeTo(Color color, float seconds, Ease::Type easing);

    Color defaultOverlayColor;
    TweenCasePtr fadeTweenCase;
};

}  // namespace Varnholt
