// Screen measures and pointer-event helpers.
#include "presentation/ui/ui_utils.h"

#include <algorithm>

#include "engine/app/device.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/pointer/event_trigger.h"
#include "presentation/tween/tween.h"

namespace Varnholt::Framework::Core {
namespace {

// Width over height of an upright 9:16 screen, 0.5625. Both comparisons below are strict, so a
// screen of exactly 9:16 counts as narrow.
constexpr float kPhoneAspect = 9.f / 16;
constexpr float kSelectionSeconds = 0.2f;

}  // namespace

void UIUtils::MatchSize(CanvasScaler& scaler) {
    scaler.SetMatchWidthOrHeight(Screen::Aspect() > kPhoneAspect ? 1 : 0);
}

// A 1080x2400 view has an aspect of 0.45 and is not wide; a 1536x2048 one has 0.75 and is. It
// measures the camera's view, whereas MatchSize measures the screen.
bool UIUtils::IsWideScreen(const Camera& camera) {
    return camera.Aspect() > kPhoneAspect;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
    // Diagonal in pixels over pixels per inch: 1080x1920 is about 2203 pixels across, which at 440
    // dots per inch makes 5 inches.
    return Length(Screen::Size()) / Device().info.dotsPerInch;
}

float UIUtils::GetDeviceDiagonalSizeInInches(const Camera& camera) {
    return Length(Vec2(camera.PixelWidth(), camera.PixelHeight())) / Device().info.dotsPerInch;
}

float UIUtils::GetAspectRatio(const Camera& camera) {
    // Gives the same result in either orientation, 1 or more: both 0.5625 and 1.778 yield 1.778.
    return std::max(camera.Aspect(), 1 / camera.Aspect());
}

void UIExtensions::ClickButton(Button& button) {
    const Ref<SceneObject> object = button.Object();
    EventSystem::SetSelected(object);
    const auto click = [object] {
        // The object may be gone by the next frame, in which case the click is skipped. The
        // selection is released either way.
        if (object) EventSystem::Send(*object, PointerEventType::Click);
        Tween::DelayedCall(kSelectionSeconds, [] { EventSystem::SetSelected({}); });
    };
    Tween::NextFrame(click, 1, true);
}

void UIExtensions::AddEvent(SceneObject& object, PointerEventType triggerType,
                            std::function<void(const PointerEvent&)> action) {
    // Calls for the same object share one EventTrigger, and each adds its action to those already
    // there.
    object.GetOrAddComponent<EventTrigger>()->On(triggerType).Add(std::move(action));
}

void UIExtensions::AddEvent(const Component& component, PointerEventType triggerType,
                            std::function<void(const PointerEvent&)> action) {
    AddEvent(component.Object(), triggerType, std::move(action));
}

}  // namespace Varnholt::Framework::Core
