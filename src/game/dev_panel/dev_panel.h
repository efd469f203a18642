// A toggle that unfolds a column of developers' buttons. Holding it makes it invisible, or visible again.
#pragma once

#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Varnholt {

// On a canvas of its own.
class DevPanel final : public Component {
public:
    Ref<SceneObject> safeAreaRectTransform;
    Ref<SceneObject> buttonsContainer;
    Ref<Button> panelToggleButton;
    bool isHidden = false;

    // Folds the buttons in.
    void DisablePanel();
    void OnToggleButtonPointerDown();
    void OnToggleButtonPointerUp();
    void OnDevPanelStateChanged(bool isActive) { Object().SetActive(isActive); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetHidden(bool value);
    void UnfoldButtons();

    Ref<Canvas> canvas;
    Ref<CanvasGroup> toggleCanvasGroup;
    bool isButtonsDisplayed = false;
    std::vector<TweenCasePtr> tweenCases;
    double lastClickTime = 0;  // when the press becomes a long one
    bool isPointerDown = false;
};

}  // namespace Varnholt
