/*
 * Answers pointer events on a button with scale and colour tweens, plus a sound and a haptic on
 * click. Hover and press go through PlayScale and PlayColor, which obey the enable flags and
 * replace the tween in progress. A click starts its own scale tween and hands over to EndBounce
 * when that finishes.
 */
#include "shell/buttons/ui_button_effects.h"

#include "engine/motion/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt::Framework {
namespace {
constexpr float kClickShare = 0.8f;  // of the animation's duration
}

void UIButtonEffects::OnCreate() {
    button = GetComponent<Button>();
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    originalScale = Object().LocalScale();
    if (targetGraphic) originalColor = targetGraphic->GetColor();
    ApplyPreset();
}

void UIButtonEffects::ApplyPreset() {
    // The cast limits the copy to the preset's own fields, so the button, the graphic and the
    // recorded originals are untouched.
    if (preset && !overridePreset) static_cast<UIButtonEffectPreset&>(*this) = *preset;
}

bool UIButtonEffects::IsInteractable() const {
    return button && button->Interactable();
}

void UIButtonEffects::OnPointerEnter(const PointerEvent& /*event*/) {
    // While the pointer is down the pressed look holds, and OnPointerUp picks the next one.
    if (IsInteractable() && !IsPointerDown) ShowHover(true);
}

void UIButtonEffects::OnPointerExit(const PointerEvent& /*event*/) {
    if (IsInteractable() && !IsPointerDown) ShowHover(false);
}

void UIButtonEffects::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    IsPointerDown = true;
    PlayScale(pressScale);
    PlayColor(pressColor);
}

void UIButtonEffects::OnPointerUp(const PointerEvent& event) {
    if (!IsInteractable()) return;
    IsPointerDown = false;
    // The release may happen off the button, so the look depends on what the pointer is over now.
    ShowHover(event.hovered && event.hovered->IsWithin(Object()));
}

void UIButtonEffects::OnPointerClick(const PointerEvent& /*event*/) {
    IsPointerDown = false;
    if (clickSFX) AudioController::PlaySound(clickSFX, clickVolume);
    motion::Kill(Object());
    // With an animationDuration of 0.2, the click scale takes 0.16 s and EndBounce then takes
    // another 0.2.
    motion::Scale(Object(), originalScale * clickScale, animationDuration * kClickShare)
        .SetOwner(*this)
        .OnComplete([this] { EndBounce(); });
    PlayColor(clickColor);
    Haptic::Play(Haptic::HAPTIC_HARD);
}

// A click bounces even with the scale effect off, and then has no hover scale to settle at.
void UIButtonEffects::EndBounce() {
    if (enableScaleEffect) return PlayScale(hoverScale);
    motion::Scale(Object(), originalScale, animationDuration);
}

void UIButtonEffects::ShowHover(bool isHovered) {
    PlayScale(isHovered ? hoverScale : 1);
    PlayColor(isHovered ? hoverColor : originalColor);
}

void UIButtonEffects::PlayScale(float target) {
    if (!enableScaleEffect) return;
    motion::Kill(Object(), true);
    // The target is a factor of the original scale, so 1 means the size at rest.
    motion::Scale(Object(), originalScale * target, animationDuration);
}

void UIButtonEffects::PlayColor(Color color) {
    if (!enableColorEffect || !targetGraphic) return;
    motion::Kill(*targetGraphic, true);
    motion::Tint(*targetGraphic, color, animationDuration);
}

}  // namespace Varnholt::Framework
