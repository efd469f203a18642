// Hover, press and click feedback for an ordinary button: scale, colour, sound and vibration. Scaled time.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"
#include "varnholt.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnholt::Framework {

// The values that many buttons can share.
struct UIButtonEffectPreset {
    bool enableScaleEffect = true;
    bool enableColorEffect = false;
    float animationDuration = 0.15f;
    float hoverScale = 1.05f;
    Color hoverColor;
    float pressScale = 0.9f;
    Color pressColor;
    float clickScale = 1.15f;
    Color clickColor;
    AudioClip clickSFX;
    float clickVolume = 1;
};

// Has a set of the values of its own, which a preset replaces when the component is created.
class UIButtonEffects final : public Component,
                              public UIButtonEffectPreset,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler {
public:
    std::shared_ptr<const UIButtonEffectPreset> preset;
    bool overridePreset = false;  // keeps the component's own values
    Ref<Image> targetGraphic;     // the object's own when left empty

    void ApplyPreset();
    void PlayScale(float target);
    void ResetScale() { PlayScale(1); }
    void PlayColor(Color color);
    void ResetColor() { PlayColor(originalColor); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    // Answers even while the button is switched off.
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    bool IsInteractable() const;
    void ShowHover(bool isHovered);
    void EndBounce();

    Vec3 originalScale{1};
    Color originalColor;
    Ref<Button> button;
    bool IsPointerDown = false;
};

}  // namespace Varnholt::Framework
