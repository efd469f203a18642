#include "presentation/world_ui/world_space_raycaster.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/statics.h"
#include "engine/render/camera.h"
#include "presentation/world_ui/world_space_button.h"

namespace Varnholt::Framework::Core {
namespace {

struct State {
    std::vector<Ref<WorldSpaceButton>> buttons;
    Ref<WorldSpaceButton> pressedButton;
};
Static<State> state;

Ref<WorldSpaceButton> Pick(Vec2 screenPosition) {
    const Ref<Camera> camera = Camera::Main();
    if (state->buttons.empty() || !camera) return {};

    const Ray ray = camera->ScreenPointToRay(screenPosition);
    float bestDistance = std::numeric_limits<float>::max();
    state->pressedButton = nullptr;
    for (const Ref<WorldSpaceButton>& button : state->buttons) {
        if (!button || !button->Raycast(ray)) continue;
        const float distance = Distance(button->Object().Position(), camera->Object().Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            state->pressedButton = button;
        }
    }
    return state->pressedButton;
}

}  // namespace

void WorldSpaceRaycaster::AddWorldSpaceButton(WorldSpaceButton& button) {
    const Ref<WorldSpaceButton> added(button);
    if (std::ranges::find(state->buttons, added) == state->buttons.end()) state->buttons.push_back(added);
}

void WorldSpaceRaycaster::RemoveWorldSpaceButton(WorldSpaceButton& button) {
    std::erase(state->buttons, Ref<WorldSpaceButton>(button));
}

bool WorldSpaceRaycaster::Raycast(Vec2 pointerPosition) {
    const Ref<WorldSpaceButton> button = Pick(pointerPosition);
    if (!button) return false;
    button->Press();
    return true;
}

bool WorldSpaceRaycaster::Raycast(const PointerEvent& pointerEvent) {
    const Ref<WorldSpaceButton> button = Pick(pointerEvent.position);
    if (!button) return false;
    button->Press(pointerEvent);
    return true;
}

void WorldSpaceRaycaster::OnPointerUp(const PointerEvent& pointerEvent) {
    if (const auto button = std::exchange(state->pressedButton, nullptr)) button->Release(pointerEvent);
}

}  // namespace Varnholt::Framework::Core
