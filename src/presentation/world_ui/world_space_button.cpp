#include "presentation/world_ui/world_space_button.h"

#include "engine/ui/image.h"
#include "presentation/ui/ui_utils.h"
#include "presentation/world_ui/world_space_raycaster.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float MAX_RAY_DISTANCE = 100;

}  // namespace

void WorldSpaceButton::Init() {
    isInitialized = true;
    button = GetComponent<Button>();
    boxCollider = GetComponent<BoxCollider>();
}

void WorldSpaceButton::FitCollider() {
    Init();
    boxCollider->size = Vec3(button->GetImage()->Object().Size(), 1);
    boxCollider->isTrigger = true;
}

bool WorldSpaceButton::Raycast(const Ray& ray) const {
    return boxCollider->Raycast(ray, MAX_RAY_DISTANCE).has_value();
}

void WorldSpaceButton::Press(const PointerEvent& pointerEvent) {
    button->OnPointerDown(pointerEvent);
}

void WorldSpaceButton::Release(const PointerEvent& pointerEvent) {
    button->OnPointerUp(pointerEvent);
    button->OnPointerClick(pointerEvent);
}

void WorldSpaceButton::Press() {
    UIExtensions::ClickButton(*button);
}

ListenerId WorldSpaceButton::AddOnClickListener(SimpleCallback callback) {
    if (!isInitialized) Init();
    return button->onClick.Add(std::move(callback));
}

void WorldSpaceButton::RemoveOnClickListener(ListenerId listener) {
    if (button) button->onClick.Remove(listener);
}

void WorldSpaceButton::OnCreate() {
    if (!isInitialized) Init();
}

void WorldSpaceButton::OnEnable() {
    WorldSpaceRaycaster::AddWorldSpaceButton(*this);
}

void WorldSpaceButton::OnDisable() {
    WorldSpaceRaycaster::RemoveWorldSpaceButton(*this);
}

}  // namespace Varnholt::Framework::Core
