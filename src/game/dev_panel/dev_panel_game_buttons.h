// The developer panel's buttons in the game scene: jump a level either way, fail it, or win it.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt {

class DevPanel;

class DevPanelGameButtons final : public Component {
public:
    Ref<Button> nextLevelButton;
    Ref<Button> prevLevelButton;
    Ref<Button> failLevelButton;
    Ref<Button> completeLevelButton;
    Ref<DevPanel> devPanel;

private:
    void OnCreate() override;
    void Bind(Button& button, Action action);
};

}  // namespace Varnholt
