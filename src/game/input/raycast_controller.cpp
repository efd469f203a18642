// The press and the release.
#include "game/input/raycast_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/pointer/event_system.h"
#include "game/flow/level_controller.h"
#include "game/input/clickable_object.h"
#include "game/input/input_controller.h"
#include "game/powerups/pu_controller.h"
#include "presentation/ui/ui_controller.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt {
namespace {

struct State {
    bool isActive = false;
    Vec2 pressStartPosition{0};
};
Static<State> state;

bool TakesInput() {
    const Ref<UIPanelManager> panels = UIPanelManager::Instance();
    // A scene without a panel manager still takes input, whereas one without a current
    // UIController does not.
    if (panels && panels->IsPanelOpened()) return false;
    return state->isActive && UIController::Current() && !UIController::IsPopupOpened();
}

void Press() {
    if (EventSystem::IsPointerOverUI()) return;
    // Noted before the search, so a press on empty board also gives Release a starting point to
    // measure from.
    state->pressStartPosition = InputController::MousePosition();
    const Ref<Camera> camera = Camera::Main();
    const auto hit = camera ? PickClickable(*camera, state->pressStartPosition) : std::nullopt;
    if (!hit) return;  // a selected power-up stays selected for the arrow that the player meant

    RaycastController::OnObjectTouched();
    // A selected power-up takes the whole press: CanBeClicked is not asked here, and neither click
    // callback runs. The preview line is switched off only by an ordinary press.
    if (PUController::SelectedPU()) return PUController::ApplyToElement(hit->clickable, hit->point);

    PUController::DisablePowerUp(PUType::PreviewLine);
    if (hit->clickable->CanBeClicked()) {
        hit->clickable->OnObjectClicked();
    } else {
        hit->clickable->OnClickBlocked();
    }
}

void Release() {
    // Only the straight line between the two ends counts, not the path between them. From (100,
    // 100) to (106, 108) is exactly 10 pixels and still a tap; to (107, 108) is about 10.6 and a
    // drag. A canceled touch is never a tap, however short.
    const float travel = Distance(InputController::MousePosition(), state->pressStartPosition);
    if (travel <= RaycastController::DRAG_THRESHOLD_PX && !Input::WasCanceled()) {
        LevelController::OnObjectReleased();
    } else {
        LevelController::OnArrowRemoved();
    }
}

}  // namespace

void RaycastController::Init() {
    state->isActive = true;
}

void RaycastController::Enable() {
    // The flag goes up before the event, so a listener that asks IsActive gets true.
    state->isActive = true;
    OnInputActivated();
}

void RaycastController::Disable() {
    state->isActive = false;
}

bool RaycastController::IsActive() {
    return state->isActive;
}

void RaycastController::UnloadStatic() {
    state->isActive = false;
    // Both events are static and outlive the scene's objects, so their listeners have to be
    // dropped here.
    OnInputActivated.Clear();
    OnObjectTouched.Clear();
}

void RaycastController::OnUpdate() {
    const InputAction* click = InputController::ClickAction();
    if (!click || !TakesInput()) return;
    // Tested ahead of press and release, so a second finger overrides both. The branch runs on
    // every frame with two or more touches, so the call below is repeated.
    if (Input::Touches().size() > 1) {
        LevelController::OnArrowRemoved();  // a pinch is no tap, however still its first finger rests
    } else if (click->WasPressedThisFrame()) {
        Press();
    } else if (click->WasReleasedThisFrame()) {
        Release();
    }
}

}  // namespace Varnholt
