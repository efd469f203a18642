// The three looks of the overlay: a band that wipes down the screen, a fade, and the plain fallback.
// The first two are components on an object with a canvas.
#pragma once

#include "engine/base/gradient.h"
#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"
#include "presentation/ui/overlay.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Varnholt::Framework::Core {

// What the panels share: a canvas to switch, an optional loading object and one running tween.
class OverlayPanelBase : public IOverlayPanel {
public:
    Ref<SceneObject> loadingObject;

    void Clear() override;
    void SetState(bool state) override;
    void SetLoadingState(bool state) override;

protected:
    // Runs this tween in place of the last.
    void Run(TweenCasePtr tween, SimpleCallback onCompleted);

    Ref<Canvas> canvas;

private:
    TweenCasePtr tweenCase;
};

class SwapOverlayPanel final : public Component, public OverlayPanelBase {
public:
    Ref<Image> image;
    Gradient gradient;  // bottom to top; its opaque stretch is what covers the screen

    void Init() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    void Measure();
    void Slide(Vec2 from, Vec2 to, float duration, SimpleCallback onCompleted);

    Vec2 size{0};
    Vec2 center{0};
};

class FadeOverlayPanel final : public Component, public OverlayPanelBase {
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;

    void Init() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    Ref<CanvasGroup> canvasGroup;
};

class DummyOverlayPanel final : public Tracked, public OverlayPanelBase {
public:
    void SetCanvas(Canvas& value);

    void Init() override;
    // Destroys the canvas's object too.
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    Ref<Image> image;
};

}  // namespace Varnholt::Framework::Core
