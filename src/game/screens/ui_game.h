// The page that is open during play: coins, the level's title, the countdown, the power-up bar and a message box.
#pragma once

#include "game/screens/message_box.h"
#include "presentation/ui/ui_page.h"

namespace Varnholt::Framework {
class CurrencyUIPanelSimple;
}

namespace Varnholt {

class LevelPanel;
class PUUIController;
class TimerVisualiser;

class UIGame final : public UIPage {
public:
    Ref<SceneObject> safeAreaRectTransform;
    Ref<CurrencyUIPanelSimple> coinsPanel;
    Ref<TimerVisualiser> gameplayTimer;
    Ref<LevelPanel> levelPanel;
    Ref<PUUIController> powerUpsUIController;
    Varnholt::MessageBox messageBox;

    Ref<TimerVisualiser> GameplayTimer() const { return gameplayTimer; }
    Ref<PUUIController> PowerUpsUIController() const { return powerUpsUIController; }
    Varnholt::MessageBox& MessageBox() { return messageBox; }

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
};

}  // namespace Varnholt
