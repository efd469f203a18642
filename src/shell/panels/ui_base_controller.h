// What every panel's controller has: its close buttons, its way to the manager, and its pacing as an offer.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "shell/panels/base_game_controller.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Varnholt::Framework {

class HomeUIAnimator;
class PopupAnimator;
class UIPanelComponent;

enum class PanelOpenMode { Always, DailyLimited, TimeGated };

class UIBaseController : public Component {
public:
    Color DebugColor{0.9607844f, 0.9607844f, 0.9607844f, 1};  // these two are for design tools
    bool IsShowDebug = false;
    bool IsBackgroundClose = false;  // the button on the child named "Background" closes the panel
    Ref<Button> _closeButton;

    bool IsOfferScreen = false;
    PanelOpenMode OpenMode = PanelOpenMode::Always;
    int MaxOpenPerDay = 2;
    int MinGapMinutes = 30;

    // The manager calls this once; it binds the close buttons.
    virtual void OnInit();
    virtual void SetGameManagerListner(Ref<IGameEventListener> listener) { gameEventListener = listener; }
    // The panel calls this as it is shown or hidden.
    virtual void ShowPanel(bool on) = 0;
    // What the close buttons do. They stay locked until the panel is next shown.
    virtual void BackMainMenu();
    virtual void OpenCurrentPanel();
    virtual void CloseCurrentPanel();
    virtual void Subscribe() {}
    // Whether the panel has anything to offer now.
    virtual bool IsShow() = 0;

    void Enable() { SetClosable(true); }
    // Whether the offer queue may pick the panel.
    bool CanShow();

protected:
    virtual void OnCreated() { GetRefreshes(); }
    // Moves the home screen's items out of a panel's way, or brings them back.
    void CoverHomeScreen(bool isCovered);
    void AnimatePopup(bool show);

    Ref<IGameEventListener> gameEventListener;
    std::vector<Ref<Animator>> UIAnimators;
    Ref<Framework::PopupAnimator> PopupAnimator;
    Ref<Framework::HomeUIAnimator> HomeUIAnimator;
    Ref<UIPanelComponent> _currentComponent;
    Ref<Button> _backGround;

private:
    void OnCreate() final { OnCreated(); }

    void GetRefreshes();
    void SetClosable(bool isClosable);
    void Route(bool show);
};

}  // namespace Varnholt::Framework
