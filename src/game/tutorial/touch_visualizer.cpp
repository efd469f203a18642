// Showing, moving and hiding the dot.
#include "game/tutorial/touch_visualizer.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"

namespace Varnholt {

void TouchVisualizer::OnUpdate() {
    if (!Input::IsHeld()) {
        if (isActive) Hide();
        return;
    }
    if (!isActive) Show();
    const Vec2 position = feedbackDot->AnchoredPosition();
    // Covers a share of the remaining gap each frame: at 60 frames a second and a speed of 15, a
    // quarter. The clamp keeps a frame longer than 1/15 s from overshooting the pointer.
    feedbackDot->SetAnchoredPosition(position + (PointerOnCanvas() - position) * Clamp01(Time::Delta() * smoothSpeed));
}

void TouchVisualizer::Show() {
    isActive = true;
    canvasRect->SetActive(true);
    // Placed directly, or the dot would glide in from where the last touch ended.
    feedbackDot->SetAnchoredPosition(PointerOnCanvas());
    ScaleDot(1, motion::Ease::OutBack);
}

void TouchVisualizer::Hide() {
    isActive = false;
    ScaleDot(0, motion::Ease::InBounce).OnComplete([this] { canvasRect->SetActive(false); });
}

motion::Tween TouchVisualizer::ScaleDot(float scale, motion::Ease ease) {
    // Growing and shrinking share one tween, so a quick release does not leave two of them
    // fighting over the scale.
    scaleTween.Kill();
    scaleTween = motion::Scale(*feedbackDot, scale, scaleDuration).SetEase(ease).SetOwner(*this);
    return scaleTween;
}

Vec2 TouchVisualizer::PointerOnCanvas() const {
    return ScreenPointToLocal(*canvasRect, Input::PointerPosition());
}

}  // namespace Varnholt
