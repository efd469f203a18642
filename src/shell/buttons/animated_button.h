// A tab of the bottom bar. One is active at a time in the whole application: pressing another resets it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/motion/ease.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"
#include "varnholt.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class AnimatedButton final : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class ButtonType { Sprite, Color, None };  // what changes on ButtonImage
    enum class Axis { Vertical, Horizontal };
    // Up and Down move ButtonRect's pivot to the opposite edge; lay it out with that pivot, or it jumps.
    enum class VerticalDirection { Both, Up, Down };

    static inline Ref<AnimatedButton> activeButton;

    Ref<Button> button;           // the object's own when left empty
    Ref<SceneObject> icon;        // that of the first image on or below the object when left empty
    Ref<Label> label;             // shows only while the tab is active
    Ref<SceneObject> ButtonRect;  // the part that grows
    Ref<Image> ButtonImage;       // the object's own when left empty
    Ref<Image> IconImage;
    bool IsSelfComponent = true;  // ButtonRect is the object itself

    // The first that is set chooses the animation.
    bool IsBothMove = false;
    bool IsIconMoveUpOnly = false;
    bool IsIconMoveScale = false;
    bool IsScaleBackgroundOnly = false;

    bool IsHomeButton = false;  // it clicks itself when created

    ButtonType ButtonTypeEnum = ButtonType::Color;
    Sprite ButtonPressedSprite;
    Sprite ButtonUnPressedSprite;
    Color ButtonPressedColor;
    Color ButtonUnPressedColor;
    bool IsChangeIconOnPressed = false;
    Sprite IconPressedSprite;
    Sprite IconUnPressedSprite;

    Axis expandAxis = Axis::Vertical;
    VerticalDirection verticalDirection = VerticalDirection::Up;
    float expandAmount = 1.2f;
    float moveDistance = 20;
    float duration = 0.3f;
    motion::Ease easeType = motion::Ease::OutBack;

    Ref<AudioSource> SoundSource;
    AudioClip ClickSound;
    float SoundVolume = 1;
    float SoundPitch = 1;  // with a SoundSource only

    bool UseSquashStretch = true;
    Vec3 SquashScale{1.25f, 0.8f, 1};
    Vec3 StretchScale{0.75f, 1.35f, 1};
    float SquashPhase = 0.2f;  // shares of the duration
    float StretchPhase = 0.4f;
    motion::Ease SquashStretchEase = motion::Ease::OutQuad;

    bool UseHoverEffect = true;
    float HoverScale = 1.05f;
    float HoverDuration = 0.15f;
    motion::Ease HoverEase = motion::Ease::OutSine;

    Event<> OnClickEvent;  // after the action

    void OnClick();
    // Selects the tab without sound, action or event.
    void InvokeAnimation();
    void SetAction(Action action) { _onClickAction = std::move(action); }
    void ResetButton();
    void ApplyVisualState(bool isPressed);
    void PlayClickSound();

    void OnPointerEnter(const PointerEvent& /*event*/) override { Hover(HoverScale); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Hover(1); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void FindParts();
    void Hover(float scale);
    void Animate();
    void AnimateBackground();
    void AnimateIconWithSquashStretch();
    void AnimateIconExtend();
    void AnimateLabel(bool show);

    Vec3 _originalScale{1};
    Vec3 _originalIconScale{1};
    Vec2 _originalIconPos{0};
    Vec2 _originalPivot{0.5f};
    bool _isActive = false;
    Action _onClickAction;
};

}  // namespace Varnholt::Framework
