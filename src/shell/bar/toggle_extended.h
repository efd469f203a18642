// Shows one object while a toggle is on, and another while it is off.
#pragma once

#include "engine/ui/toggle.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class ToggleExtended final : public Component {
public:
    Ref<Toggle> toggle;  // else the one on the object
    Ref<SceneObject> checkmarkObject;
    Ref<SceneObject> NonCheckmarkObject;

private:
    void OnCreate() override {
        if (!toggle) toggle = GetComponent<Toggle>();
        toggle->onValueChanged.Add(this, &ToggleExtended::Apply);
        Apply(toggle->IsOn());
    }

    void Apply(bool isOn) {
        if (checkmarkObject) checkmarkObject->SetActive(isOn);
        if (NonCheckmarkObject) NonCheckmarkObject->SetActive(!isOn);
    }
};

}  // namespace Varnholt::Framework
