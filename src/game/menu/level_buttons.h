// Two buttons of the gameplay page. Each goes on the object of its button.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt {

// Opens the settings panel, and stops the level's clock until that is closed.
class SettingButton final : public Component {
public:
    void OpenSettingScreen();

private:
    void OnStart() override;

    Ref<Button> SettingBtm;
    bool gameStarted = false;
};

// Leaves the level for the menu. In a build without the menu scene it removes itself.
class MenuButton final : public Component {
public:
    void OnButtonClicked();

private:
    void OnCreate() override;
};

}  // namespace Varnholt
