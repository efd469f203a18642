/*
 * Runs a tab through selection and reset. A click passes through InvokeAnimation, which resets the
 * tab held in the shared activeButton, takes its place, then starts the motion and swaps the
 * pressed look; sound, action and event follow. Scales and positions are worked out from the rest
 * values recorded in OnCreate, not from the present ones, so interrupted animations don't add up.
 * Each animation kills the tweens on its part before starting new ones.
 */
#include "shell/buttons/animated_button.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt::Framework {
namespace {

constexpr float kShortestSettleSeconds = 0.05f;
// Shares of the duration.
constexpr float kLabelFadeIn = 0.6f;
constexpr float kLabelFadeOut = 0.5f;

}  // namespace

void AnimatedButton::OnCreate() {
    FindParts();
    // Leaving here means no click listener is added and no rest values are recorded.
    if (!ButtonRect) return Log::Error("[AnimatedButton] {}: Missing ButtonRect reference!", Object().Name());

    if (label) label->Object().SetActive(false);
    _originalScale = ButtonRect->LocalScale();
    _originalPivot = ButtonRect->Pivot();
    if (icon) {
        _originalIconScale = icon->LocalScale();
        _originalIconPos = icon->AnchoredPosition();
    }
    if (button) button->onClick.Add(this, &AnimatedButton::OnClick);
    ApplyVisualState(IsHomeButton);
    // This is a full click, with sound and event, so an action set after creation misses it.
    if (IsHomeButton) OnClick();
}

void AnimatedButton::FindParts() {
    if (!button) button = GetComponent<Button>();
    if (!ButtonImage) ButtonImage = GetComponent<Image>();
    // Replaces any ButtonRect that was assigned by hand.
    if (IsSelfComponent) ButtonRect = Object();
    if (icon) return;
    if (const auto image = Object().GetComponentInChildren<Image>(true)) icon = image->Object();
}

void AnimatedButton::OnDestroy() {
    // The parts may be other objects than this one, so their tweens are stopped by target.
    if (ButtonRect) motion::Kill(*ButtonRect);
    if (icon) motion::Kill(*icon);
    if (label) motion::Kill(*label);
}

void AnimatedButton::OnClick() {
    InvokeAnimation();
    PlayClickSound();
    if (const Action action = _onClickAction) action();  // a copy, since it may replace itself
    OnClickEvent();
}

void AnimatedButton::InvokeAnimation() {
    // Pressing the tab that is already active skips the reset and just replays its animation.
    if (activeButton && activeButton.Get() != this) activeButton->ResetButton();
    activeButton = this;
    _isActive = true;
    Animate();
    ApplyVisualState(true);
}

void AnimatedButton::ResetButton() {
    if (!ButtonRect) return;
    _isActive = false;
    motion::Kill(*ButtonRect);
    // The pivot snaps back at once, while the scale takes the whole duration to return.
    ButtonRect->SetPivot(_originalPivot);
    if (icon) {
        motion::Kill(*icon);
        motion::AnchoredMove(*icon, _originalIconPos, duration).SetEase(easeType);
        motion::Scale(*icon, _originalIconScale, duration).SetEase(easeType);
    }
    motion::Scale(*ButtonRect, _originalScale, duration).SetEase(easeType);
    AnimateLabel(false);
    ApplyVisualState(false);
}

void AnimatedButton::ApplyVisualState(bool isPressed) {
    if (ButtonImage && ButtonTypeEnum == ButtonType::Sprite) {
        ButtonImage->SetSprite(isPressed ? ButtonPressedSprite : ButtonUnPressedSprite);
    } else if (ButtonImage && ButtonTypeEnum == ButtonType::Color) {
        ButtonImage->SetColor(isPressed ? ButtonPressedColor : ButtonUnPressedColor);
    }
    // Independent of ButtonTypeEnum, so the icon can change even when the button image doesn't.
    if (IsChangeIconOnPressed && IconImage) {
        IconImage->SetSprite(isPressed ? IconPressedSprite : IconUnPressedSprite);
        IconImage->SetNativeSize();
    }
}

void AnimatedButton::PlayClickSound() {
    if (!ClickSound) return;
    // The button's own volume is scaled by the sound setting: 0.5 with a setting of 0.8 plays at
    // 0.4.
    const float volume = SoundVolume * AudioController::GetVolume(AudioType::Sound);
    if (SoundSource) {
        SoundSource->SetPitch(SoundPitch);
        SoundSource->SetVolume(volume);
        SoundSource->PlayOneShot(ClickSound);
    } else {
        // With no source, the clip plays at the main camera, or at the world origin if there is no
        // camera.
        const auto camera = Camera::Main();
        AudioSource::PlayClipAtPoint(ClickSound, camera ? camera->Object().Position() : Vec3(0), volume);
    }
}

void AnimatedButton::Hover(float scale) {
    // An active tab ignores hover, since the kill below would cut its selection animation and the
    // new tween would undo its expanded scale.
    if (!UseHoverEffect || _isActive || !ButtonRect) return;
    motion::Kill(*ButtonRect);
    motion::Scale(*ButtonRect, _originalScale * scale, HoverDuration).SetEase(HoverEase);
}

void AnimatedButton::Animate() {
    if (IsBothMove) {
        AnimateBackground();
        AnimateIconWithSquashStretch();
    } else if (IsIconMoveUpOnly) {
        AnimateIconWithSquashStretch();
    } else if (IsIconMoveScale) {
        AnimateIconExtend();
    } else if (IsScaleBackgroundOnly) {
        AnimateBackground();
    }
    // The label appears even when none of the flags above is set.
    AnimateLabel(true);
}

void AnimatedButton::AnimateBackground() {
    if (!ButtonRect) return;
    motion::Kill(*ButtonRect);
    Vec3 scale = _originalScale;
    if (expandAxis == Axis::Horizontal) {
        scale.x *= expandAmount;
    } else {
        Vec2 pivot = _originalPivot;
        // Scaling keeps the pivot in place. With Up, y is 0, so a height of 100 at expandAmount
        // 1.2 gains its 20 at the top and the bottom edge stays put. Both keeps the original
        // pivot.
        if (verticalDirection != VerticalDirection::Both) pivot.y = verticalDirection == VerticalDirection::Up ? 0 : 1;
        ButtonRect->SetPivot(pivot);
        scale.y *= expandAmount;
    }
    motion::Scale(*ButtonRect, scale, duration).SetEase(easeType);
}

void AnimatedButton::AnimateIconWithSquashStretch() {
    if (!icon) return;
    motion::Kill(*icon);
    const Vec2 end = _originalIconPos + (expandAxis == Axis::Vertical ? Vec2(0, moveDistance) : Vec2(moveDistance, 0));
    if (!UseSquashStretch) {
        motion::AnchoredMove(*icon, end, duration).SetEase(easeType);
        return;
    }

    const float squash = duration * SquashPhase;
    const float stretch = duration * StretchPhase;
    // By default 0.3 s splits into 0.06 of squash, 0.12 of stretch and 0.12 of settling. If the
    // two phases add up to 1 or more, the floor keeps this step positive and the whole runs longer
    // than duration.
    const float settle = std::max(duration - squash - stretch, kShortestSettleSeconds);
    motion::Sequence::Create()
        .Append(motion::Scale(*icon, _originalIconScale * SquashScale, squash).SetEase(SquashStretchEase))
        .Append(motion::Scale(*icon, _originalIconScale * StretchScale, stretch).SetEase(SquashStretchEase))
        .Append(motion::Scale(*icon, _originalIconScale, settle).SetEase(easeType))
        .SetTarget(*icon);
    // Waits out the squash, then ends together with the sequence: by default it starts at 0.06 s
    // and runs for 0.24.
    motion::AnchoredMove(*icon, end, stretch + settle).SetDelay(squash).SetEase(easeType);
}

void AnimatedButton::AnimateIconExtend() {
    if (!icon) return;
    const Vec3 scale = _originalIconScale * expandAmount;
    if (UseSquashStretch) {
        // This call kills the icon's tweens first, so the scale tween below must come after it or
        // it would be killed too.
        AnimateIconWithSquashStretch();
        // Started after the squash, this has the last word on the scale.
        motion::Scale(*icon, scale, duration / 2).SetDelay(duration / 2).SetEase(easeType);
        return;
    }
    motion::Kill(*icon);
    // On the horizontal axis the icon only grows here, whereas the squash path above also moves it
    // sideways.
    const float rise = expandAxis == Axis::Vertical ? moveDistance : 0;
    motion::AnchoredMove(*icon, _originalIconPos + Vec2(0, rise), duration).SetEase(easeType);
    motion::Scale(*icon, scale, duration).SetEase(easeType);
}

void AnimatedButton::AnimateLabel(bool show) {
    if (!label) return;
    // A fade-out still running has to go first, or its completion would switch off a label that
    // has just been shown again.
    motion::Kill(*label);
    if (show) {
        label->Object().SetActive(true);
        label->SetAlpha(0);
        motion::Fade(*label, 1, duration * kLabelFadeIn);
    } else {
        // The object stays active until the fade ends, 0.15 s at the default duration. The
        // callback holds the label itself, not this button.
        motion::Fade(*label, 0, duration * kLabelFadeOut).OnComplete([faded = label] {
            faded->Object().SetActive(false);
        });
    }
}

}  // namespace Varnholt::Framework
