/*
 * Keeps a control's pressed state and decides whether it may answer. A press marks it and makes it
 * the selected object; release or disabling clears the mark.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/event_system.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object and goes up to the root, where one enabled, locked group
    // on the way is enough to refuse.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

Ref<Image> Selectable::GetImage() const {
    return targetImage ? targetImage : GetComponent<Image>();
}

Color Selectable::Tint() const {
    if (!interactable) return disabledTint;
    return isPressed ? pressedTint : Color::White;
}

void Selectable::Select() {
    EventSystem::SetSelected(Object());
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    isPressed = true;
    Select();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    // Not tied to IsInteractable, so a control locked while held is still let go.
    isPressed = false;
}

void Selectable::OnDisable() {
    isPressed = false;
    // Only its own selection is given up, not that of another control.
    if (EventSystem::Selected() == Ref(Object())) EventSystem::SetSelected(nullptr);
}

}  // namespace engine
