// The settings rows that lead out of the game: to a web page, to the app store, or to quitting.
// Those that hide themselves are for platforms whose rules ask for them.
#pragma once

#include <string>

#include "shell/settings/settings_button_base.h"

namespace Varnholt::Framework {

class SettingsLinkButton final : public SettingsButtonBase {
public:
    std::string url;

    void Init() override {}
    void OnClick() override;
};

// Shown only when the monetization settings have a privacy link.
class SettingsPrivacyButton final : public SettingsFocusButton {
public:
    void Init() override;
    void OnClick() override;

private:
    std::string url;
};

class SettingsTermsButton final : public SettingsFocusButton {
public:
    std::string url;

    void Init() override { Object().SetActive(false); }
    void OnClick() override;
};

class SettingsRestoreButton final : public SettingsFocusButton {
public:
    void Init() override { Object().SetActive(false); }
    void OnClick() override;
};

class SettingsExitButton final : public SettingsFocusButton {
public:
    void Init() override { Object().SetActive(false); }
    void OnClick() override;
};

}  // namespace Varnholt::Framework
