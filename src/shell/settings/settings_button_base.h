// The bases of the rows of a settings screen. A row sits on the object of its button.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt::Framework {

class SettingsButtonBase : public Component {
public:
    virtual void Init() = 0;
    virtual void OnClick() = 0;
    virtual void Select() { isSelected = true; }
    virtual void Deselect() { isSelected = false; }

    SceneObject& RectTransform() const { return Object(); }
    Ref<engine::Button> Button() const { return button; }
    bool IsSelected() const { return isSelected; }

private:
    void OnCreate() final;

    Ref<engine::Button> button;
    bool isSelected = false;
};

// A row that holds the UI's focus while it is selected.
class SettingsFocusButton : public SettingsButtonBase {
public:
    void Select() override;
    void Deselect() override;
};

}  // namespace Varnholt::Framework
