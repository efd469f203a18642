/*
 * Keeps a toggle's state in step with its checkmark and its group. Clicks and setters meet in Set,
 * which settles the state before switching others off and notifying.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (group) std::erase(group->toggles, Ref(this));
    group = value;
    if (group) group->toggles.push_back(this);
    // A toggle that joins while on wins over the one that was on.
    if (isOn) SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    // isOn is already false here, so ActiveToggle finds only another toggle. If there is none,
    // this one stays on. When another toggle takes over it is already on, and this one may go off.
    if (group && !group->allowSwitchOff && !group->ActiveToggle()) isOn = true;
    ShowState();
    if (isOn) SwitchOthersOff(notify);
    if (notify) onValueChanged(isOn);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group) return;
    // A copy, since a listener may change the group.
    for (const Ref<Toggle>& other : std::vector(group->toggles)) {
        if (other && other.Get() != this) other->Set(false, notify);
    }
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetEnabled(isOn);
}

}  // namespace engine
