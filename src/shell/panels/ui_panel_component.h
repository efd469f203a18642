// One panel: shown and hidden through the canvas group on its object, which also carries its controller.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "shell/panels/panel.h"

namespace engine {
class CanvasGroup;
}

namespace Varnholt::Framework {

class PopupAnimator;
class UIBaseController;

class UIPanelComponent : public Component {
public:
    // How a panel outside the manager's tree makes itself known after a scene load.
    static inline StaticEvent<UIPanelComponent&> OnSendComponent;
    Event<UIPanelComponent&> OnPanelShown;
    Event<UIPanelComponent&> OnPanelClosed;

    Panel panelType = Panel::HOME;
    bool IsOutSideManager = false;
    bool IsAnimationApplied = true;  // the canvas stays on until the popup animator has finished hiding
    Ref<UIBaseController> CurrentUIBaseController;
    Ref<engine::CanvasGroup> CanvasGroup;

    virtual void OnInitlize();
    virtual void CloseCurrentPanel() {}

    // These go past the manager, which goes on counting the panel as open or closed as it did.
    void Show() { Show(true); }
    void Hide() { Show(false); }
    void Show(bool on, bool isEnableInteractable = false);
    void EnableCanvas(bool activateCanvas);
    bool IsOn() const { return _isOn; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSceneLoaded(const std::string& sceneName, LoadSceneMode mode);
    void OnAnimationComplete(bool isShown);

    Ref<PopupAnimator> _popupAnimator;
    bool _isOn = false;
};

}  // namespace Varnholt::Framework
