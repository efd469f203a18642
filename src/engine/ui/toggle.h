// A control that a click switches on and off, and the group that keeps at most one of several on.
#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Toggle;

class ToggleGroup final : public Component {
public:
    // Lets a click switch off the one that is on.
    bool allowSwitchOff = false;

    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> checkmark;  // optional; enabled while the toggle is on

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    // A click on the one that a group keeps on reports `true` again.
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowState(); }
    void Set(bool value, bool notify);
    void SwitchOthersOff(bool notify);
    void ShowState();

    Ref<ToggleGroup> group;
    bool isOn = false;
};

}  // namespace engine
