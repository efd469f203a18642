// The settings rows that leave the level. Once it is under way they ask first, and a refusal brings the settings
// panel back. Both are hidden in a build without the menu scene.
#pragma once

#include "shell/settings/settings_button_base.h"

namespace Varnholt::Framework {

class SettingReplayButton final : public SettingsFocusButton {
public:
    void Init() override;
    void OnClick() override;
};

class SettingsMenuButton final : public SettingsFocusButton {
public:
    void Init() override;
    void OnClick() override;
};

}  // namespace Varnholt::Framework
