// How each overlay panel is set up and moved.
#include "presentation/ui/overlay_panels.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt::Framework::Core {
namespace {

// Sets up the three panels and moves each with one tween at a time on unscaled time. Each Show and
// Hide ends in Run, which kills the tween still active before storing the next, so starting one
// movement ends the other. The swap panel slides an oversized image in from above and out below,
// while the other two change the alpha of a canvas group or an image. Init has to run before
// either, as it sets up the components they use.
constexpr int kGradientPixels = 100;
constexpr float kSideOverlap = 10;  // canvas units

Sprite GradientSprite(const Gradient& gradient) {
    Texture texture(1, kGradientPixels);
    // Dividing by 99 rather than 100 samples both ends of the gradient: row 0 at time 0 and row 99
    // at time 1.
    for (int y = 0; y < kGradientPixels; ++y) texture.SetPixel(0, y, gradient.Evaluate(y / (kGradientPixels - 1.f)));
    texture.Apply();
    return Sprite(texture);
}

// The times of the first and last opaque keys. Without a stretch between them, the whole gradient.
std::pair<float, float> OpaqueStretch(const Gradient& gradient) {
    // The bounds start crossed, so no opaque key leaves them at 1 and 0, and a single one makes
    // them equal; both cases fail the final test. Opaque keys at 0.2 and 0.7 give that pair.
    float first = 1;
    float last = 0;
    for (const Gradient::AlphaKey& key : gradient.alphaKeys) {
        if (key.alpha != 1) continue;
        first = std::min(first, key.time);
        last = std::max(last, key.time);
    }
    return first < last ? std::pair(first, last) : std::pair(0.f, 1.f);
}

}  // namespace

void OverlayPanelBase::Clear() {
    TweenExtensions::KillActive(tweenCase);
}

void OverlayPanelBase::SetState(bool state) {
    canvas->SetEnabled(state);
}

void OverlayPanelBase::SetLoadingState(bool state) {
    if (loadingObject) loadingObject->SetActive(state);
}

void OverlayPanelBase::Run(TweenCasePtr tween, SimpleCallback onCompleted) {
    TweenExtensions::KillActive(tweenCase);
    tweenCase = tween->OnComplete(std::move(onCompleted));
}

void SwapOverlayPanel::Init() {
    canvas = GetComponent<Canvas>();
    image->SetSprite(GradientSprite(gradient));
    Measure();
    image->Object().SetAnchoredPosition({0, size.y});
}

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Measure();  // the window may have been resized
    Slide({0, size.y}, center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    // Starts from the centre even if a Show was still under way, and relies on the size and centre
    // of the last Measure.
    Slide(center, {0, -size.y}, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Measure() {
    const Vec2 reference = UIController::CanvasScaler()->ReferenceResolution();
    const Vec2 pixels = canvas->PixelRect().size;
    // Converts pixels to canvas units by matching the reference height on a tablet and the
    // reference width elsewhere. With a reference width of 1000, a 500 by 1100 pixel canvas that
    // is not a tablet's has a factor of 2 and covers 1000 by 2200 units.
    const Vec2 covered = pixels * (UIController::IsTablet() ? reference.y / pixels.y : reference.x / pixels.x);
    const auto [from, to] = OpaqueStretch(gradient);
    // The image is stretched until its opaque part alone is as high as the screen: 2200 units with
    // a stretch from 0.2 to 0.7 make it 2200 / 0.5 = 4400 high.
    size = {covered.x + kSideOverlap, covered.y / (to - from)};
    // Shifts the image so that the middle of the opaque stretch, not of the image, meets the
    // screen's centre. For 0.2 to 0.7 the middle is 0.45, and the shift is 0.05 * 4400 = 220 units
    // up.
    center = {0, (0.5f - (from + to) * 0.5f) * size.y};
    image->Object().SetSizeDelta(size);
}

void SwapOverlayPanel::Slide(Vec2 from, Vec2 to, float duration, SimpleCallback onCompleted) {
    image->Object().SetAnchoredPosition(from);
    Run(RectTransformTweenCases::DOAnchoredPosition(image->Object(), to, TweenTiming::Unscaled(duration)),
        std::move(onCompleted));
}

void FadeOverlayPanel::Init() {
    canvas = GetComponent<Canvas>();
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    // Show sets no starting alpha of its own, so the first fade-in relies on this zero.
    canvasGroup->SetAlpha(0);
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Run(UITweenCases::DOFade(*canvasGroup, 1, TweenTiming::Unscaled(duration))->SetEasing(showEasingType),
        std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Run(UITweenCases::DOFade(*canvasGroup, 0, TweenTiming::Unscaled(duration))->SetEasing(hideEasingType),
        std::move(onCompleted));
}

void DummyOverlayPanel::SetCanvas(Canvas& value) {
    canvas = value;
}

// Needs the canvas, so SetCanvas must have been called before.
void DummyOverlayPanel::Init() {
    SceneObject& object = canvas->Object().AddChild("Overlay Image");
    object.Stretch();
    image = object.AddComponent<Image>();
    image->SetColor(Color::Clear);
    image->SetRaycastTarget(true);
}

void DummyOverlayPanel::Clear() {
    // The tween is killed before the object that holds its image is destroyed.
    OverlayPanelBase::Clear();
    if (canvas) canvas->Object().Destroy();
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Run(GraphicTweenCases::DOFade(*image, 1, TweenTiming::Unscaled(duration)), std::move(onCompleted));
}

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Run(GraphicTweenCases::DOFade(*image, 0, TweenTiming::Unscaled(duration)), std::move(onCompleted));
}

}  // namespace Varnholt::Framework::Core
