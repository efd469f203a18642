// Finding the two actions and reading the pointer.
#include "game/input/input_controller.h"

#include "engine/base/log.h"

namespace Varnholt {
namespace {

// Shared by the static getters, so readers need no reference to the component.
struct State {
    InputActionSet actions;
    std::shared_ptr<InputAction> clickAction;
    Vec2 mousePosition{0};
};
Static<State> state;

}  // namespace

const InputActionSet& InputController::InputActionsAsset() {
    return state->actions;
}

Vec2 InputController::MousePosition() {
    return state->mousePosition;
}

const InputAction* InputController::ClickAction() {
    return state->clickAction.get();
}

void InputController::OnCreate() {
    state->actions = inputActions;
    mousePositionAction = EnableAction(kPointAction);
    state->clickAction = EnableAction(kClickAction);
    // Reads the position once now, so MousePosition is already current before the first frame's
    // update. Both actions have to be enabled before this.
    OnUpdate();
}

void InputController::OnUpdate() {
    // Without a point action the position stays as it was, at first (0, 0).
    if (mousePositionAction) state->mousePosition = mousePositionAction->ReadPosition();
}

std::shared_ptr<InputAction> InputController::EnableAction(std::string_view name) const {
    // A missing action is logged and comes back null, so both users of the result test it first.
    const std::shared_ptr<InputAction> action = inputActions.FindAction(name);
    if (action) {
        action->Enable();
    } else {
        Log::Error("[InputController] The scene has no input action \"{}\".", name);
    }
    return action;
}

}  // namespace Varnholt
