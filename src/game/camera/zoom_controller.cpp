// Reading the gestures, and easing the camera after them.
#include "game/camera/zoom_controller.h"

#include <cmath>

#include "core/events/game_controller_events.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/slider.h"
#include "game/board/camera_fit.h"
#include "game/board/grid_manager.h"
#include "game/camera/ui_button_hold_trigger.h"

namespace Varnholt {
namespace {

constexpr float kSetupDelay = 0.05f;
constexpr float kGestureToSize = 0.01f;  // for a wheel notch or a pinched pixel, before the settings' factors
constexpr float kSmallestScroll = 0.01f;
constexpr float kSizeAfterWin = 5;

// Shared by all controllers, which lets IsZooming and IsPanning be asked without one.
struct Cooldowns {
    float zoomCooldownTimer = 0;
    float panCooldownTimer = 0;
};
Static<Cooldowns> cooldowns;

void CountDown(float& timer) {
    // The last step may end a little below 0, so the timers are tested with > 0.
    if (timer > 0) timer -= Time::Delta();
}

void NoteZoomInput() {
    cooldowns->zoomCooldownTimer = ZoomController::ZOOM_COOLDOWN;
}

// Any mouse button drags, since the left one is a desktop's finger. The first finger counts as that button too.
bool AnyButton(bool (*test)(MouseButton)) {
    return test(MouseButton::Left) || test(MouseButton::Right) || test(MouseButton::Middle);
}

}  // namespace

bool ZoomController::IsZooming() {
    return cooldowns->zoomCooldownTimer > 0;
}

bool ZoomController::IsPanning() {
    return cooldowns->panCooldownTimer > 0;
}

void ZoomController::OnEnable() {
    // Removing first keeps a single subscription however often the component is enabled.
    GameControllerEvents::OnLevelWin.RemoveListener(this, &ZoomController::ResetCamera);
    GameControllerEvents::OnLevelWin.AddListener(this, &ZoomController::ResetCamera);
}

void ZoomController::SetUp() {
    cam = GetComponent<Camera>();
    if (!cam) cam = Camera::Main();
    SetupUIButtons();
    CallAfter(kSetupDelay, [this] { Setup(); });
    Screen::OnResized.RemoveAll(this);
    Screen::OnResized.Add(this, &ZoomController::OnScreenResized);
}

void ZoomController::Setup() {
    const Ref<GridManager> board = GridManager::Instance();
    if (!board || !cam) return;
    gridBounds = board->GetGridWorldBounds();
    initialOrthoSize = targetOrthoSize = board->GetInitialOrthoSize();
    cam->SetOrthographicSize(initialOrthoSize);
    // The target starts where the camera already is, so the first update has nothing to glide to.
    targetPosition = cam->Object().Position();
    StartIntroZoom();
}

// The board has a new fitted size, and the view stays as far zoomed in as it was.
void ZoomController::OnScreenResized() {
    const Ref<GridManager> board = GridManager::Instance();
    if (!board || !cam || initialOrthoSize <= 0) return;
    // Must be read before initialOrthoSize changes, since it is measured against the old size.
    // With a multiplier of 0.3, a target of 6.5 out of 10 is progress 0.5. If the new fitted size
    // is 8, the target becomes 5.2.
    const float progress = ProgressAt(targetOrthoSize);
    initialOrthoSize = board->GetInitialOrthoSize();
    targetOrthoSize = SizeAt(progress);
    // Size and position jump to their targets here, without easing.
    cam->SetOrthographicSize(targetOrthoSize);
    cam->Object().SetPosition(targetPosition);
}

void ZoomController::SetupUIButtons() {
    BindZoomButton(zoomInButton, -1, isZoomInHeld);
    BindZoomButton(zoomOutButton, 1, isZoomOutHeld);
    if (zoomSlider) zoomSlider->onValueChanged.Add(this, &ZoomController::OnSliderValueChanged);
}

// The lambdas keep the reference to isHeld after this call returns, so it must be a member, not a
// local. The sign is that of the size: -1 shrinks it and zooms in.
void ZoomController::BindZoomButton(Ref<Button> button, float sign, bool& isHeld) {
    if (!button) return;
    button->onClick.Add(this, [this, sign] { ZoomStep(sign * uiZoomStep); });
    const auto trigger = button->Object().AddComponent<UIButtonHoldTrigger>();
    trigger->OnHeld.Add(this, [&isHeld] { isHeld = true; });
    trigger->OnReleased.Add(this, [&isHeld] { isHeld = false; });
}

void ZoomController::StartIntroZoom() {
    if (!enableIntroZoom || !Object().ActiveInHierarchy()) return;
    // A repeated Setup would otherwise leave an earlier intro waiting, which would set the target
    // a second time.
    introZoomRoutine.Stop();
    introZoomRoutine = StartRoutine(IntroZoom());
}

Routine ZoomController::IntroZoom() {
    co_await Seconds(introZoomDelay);
    // Sets only the target; HandleZoom does the gliding. Progress 0.5 with a multiplier of 0.3
    // gives 0.65 of the initial size.
    targetOrthoSize = SizeAt(introZoomTargetFill);
}

void ZoomController::ResetCamera() {
    Setup();
    targetPosition.x = gridBounds.center.x;
    targetPosition[SecondAxis()] = gridBounds.center[SecondAxis()];
    // Has to follow Setup, which puts the camera at the fitted size.
    if (cam) cam->SetOrthographicSize(kSizeAfterWin);
    Object().SetActive(false);
}

void ZoomController::OnSliderValueChanged(float value) {
    if (!cam || initialOrthoSize <= 0) return;
    NoteZoomInput();
    targetOrthoSize = SizeAt(value);
}

float ZoomController::ClampZoom(float size) const {
    return Clamp(size, initialOrthoSize * minZoomMultiplier, initialOrthoSize);
}

float ZoomController::SizeAt(float progress) const {
    return Lerp(initialOrthoSize, initialOrthoSize * minZoomMultiplier, progress);
}

float ZoomController::ProgressAt(float size) const {
    return InverseLerp(initialOrthoSize, initialOrthoSize * minZoomMultiplier, size);
}

Vec3 ZoomController::GetMouseWorldPos() const {
    return WorldPoint(Input::PointerPosition());
}

Vec3 ZoomController::GetTouchWorldPos(const Touch& touch) const {
    return WorldPoint(touch.position);
}

Vec3 ZoomController::WorldPoint(Vec2 screenPoint) const {
    // The depth is the camera's distance from the plane z = 0.
    return cam->ScreenToWorldPoint({screenPoint, std::abs(cam->Object().Position().z)});
}

void ZoomController::OnUpdate() {
    // The initial size is 0 until Setup has run, so earlier input is ignored.
    if (!cam || !GridManager::Instance() || initialOrthoSize <= 0) return;
    // Zoom comes first because the clamp depends on the camera's new size, and the clamp comes
    // before the move so that the glide heads for a permitted place.
    HandleZoom();
    HandlePan();
    ClampCamera();
    cam->Object().SetPosition(
        SmoothDamp(cam->Object().Position(), targetPosition, panVelocity, panSmoothTime, Time::Delta()));
    UpdateZoomProgressUI();
}

void ZoomController::HandleZoom() {
    if (std::abs(Input::Wheel()) > kSmallestScroll && !EventSystem::IsPointerOverUI()) {
        NoteZoomInput();
        // A positive wheel value shrinks the size. With the default settings a value of 1 changes
        // it by 1 * 5 * 2 * 0.01 = 0.1.
        ApplyZoomDelta(-Input::Wheel() * scrollSensitivity * zoomSpeed * kGestureToSize);
    }
    if (Input::Touches().size() >= 2) {
        NoteZoomInput();
        HandlePinch();
    } else {
        CountDown(cooldowns->zoomCooldownTimer);
    }
    if (isZoomInHeld || isZoomOutHeld) {
        NoteZoomInput();
        // Scaled by the frame time, so the speed doesn't depend on the frame rate. With both
        // buttons held, zooming in wins.
        ApplyZoomDelta((isZoomInHeld ? -uiZoomHoldSpeed : uiZoomHoldSpeed) * Time::Delta());
    }
    if (!cam->Orthographic()) return;
    cam->SetOrthographicSize(
        SmoothDamp(cam->OrthographicSize(), targetOrthoSize, zoomVelocity, zoomSmoothTime, Time::Delta()));
}

void ZoomController::HandlePinch() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) return;
    const float distance = Distance(touches[0].position, touches[1].position);
    // In the frame where a finger lands, the last distance belongs to an earlier gesture and would
    // make the zoom jump, so it is only recorded. Spreading the fingers from 100 to 150 pixels at
    // speed 2 changes the size by -50 * 2 * 0.01 = -1.
    if (touches[0].phase != TouchPhase::Began && touches[1].phase != TouchPhase::Began) {
        ApplyZoomDelta((lastPinchDistance - distance) * zoomSpeed * kGestureToSize);
    }
    lastPinchDistance = distance;
}

void ZoomController::HandlePan() {
    if (Input::Touches().size() > 1) {
        // The finger left over from a pinch doesn't go on panning; that takes a new press.
        isPanning = false;
    } else if (AnyButton(Input::WasPressed) && !EventSystem::IsPointerOverUI()) {
        isPanning = true;
        lastPanScreenPos = Input::PointerPosition();
    }
    if (!isPanning) return CountDown(cooldowns->panCooldownTimer);

    // A press counts as panning before the pointer has moved, and for the cooldown after its
    // release.
    cooldowns->panCooldownTimer = PAN_COOLDOWN;
    // Both points are seen through the camera as it is now, or its own glide would count as a drag the other way.
    targetPosition += WorldPoint(lastPanScreenPos) - GetMouseWorldPos();
    lastPanScreenPos = Input::PointerPosition();
    // Checked last, so the movement in the frame of the release still counts.
    isPanning = AnyButton(Input::IsHeld);
}

// Only the part of the view that the HUD leaves free counts, so that the outer rows can be brought out from under it.
void ZoomController::ClampCamera() {
    if (!cam->Orthographic()) return;
    ClampAxis(0, cam->OrthographicSize() * cam->Aspect());
    ClampAxis(SecondAxis(), cam->OrthographicSize() * FreeViewFraction(*GridManager::Instance()));
}

void ZoomController::ClampAxis(int axis, float halfView) {
    const float least = gridBounds.Min()[axis] - boundaryMargin + halfView;
    const float most = gridBounds.Max()[axis] + boundaryMargin - halfView;
    targetPosition[axis] = least > most ? gridBounds.center[axis] : Clamp(targetPosition[axis], least, most);
}

void ZoomController::UpdateZoomProgressUI() {
    // At 1 or more there is no range to zoom through, and progress has no meaning.
    if (minZoomMultiplier >= 1) return;
    // Taken from the camera, not the target, so the display glides along with the view.
    const float progress = ProgressAt(cam->OrthographicSize());
    if (zoomProgressFillImage) zoomProgressFillImage->SetFillAmount(progress);
    if (zoomProgressText) zoomProgressText->SetText(fmt::format("{}%", std::lround(progress * 100)));
    // A notification would reach OnSliderValueChanged, which would set the target to the
    // half-eased size and keep the zoom cooldown running.
    if (zoomSlider) zoomSlider->SetValueWithoutNotify(progress);
}

}  // namespace Varnholt
