/*
 * Ties each row to the button on its object at creation, and lets focus rows pass their selection
 * on to the UI.
 */
#include "shell/settings/settings_button_base.h"

#include "engine/ui/button.h"
#include "engine/ui/pointer/event_system.h"

namespace Varnholt::Framework {

void SettingsButtonBase::OnCreate() {
    button = GetComponent<engine::Button>();
    button->onClick.Add(this, &SettingsButtonBase::OnClick);
    // Virtual, so a derived row's own highlight is cleared too. It runs before Init, so an
    // override cannot rely on anything Init prepares.
    Deselect();
    Init();
}

void SettingsFocusButton::Select() {
    SettingsButtonBase::Select();
    Button()->Select();
}

void SettingsFocusButton::Deselect() {
    SettingsButtonBase::Deselect();
    EventSystem::SetSelected(nullptr);
}

}  // namespace Varnholt::Framework
