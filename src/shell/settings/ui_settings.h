// Settings as a page: a sheet that slides up over a dimmed screen, as tall as the rows that it shows.
#pragma once

#include "presentation/tween/tween_case.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class Image;
struct PointerEvent;
}  // namespace engine

namespace Varnholt::Framework {

// Holds rows, and is shown only while one of them is.
class SettingsElementsGroup final : public Component {
public:
    bool IsGroupActive() const;
};

class UISettings final : public UIPage, public IPopupWindow, public IPausePopup {
public:
    Ref<Image> backgroundImage;  // its alpha is how far the screen is dimmed
    Ref<SceneObject> panelRectTransform;
    Ref<SceneObject> contentRectTransform;
    Ref<Button> closeButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    bool IsOpened() const override;

    void RecalculatePanelSize();
    void OnCloseButtonClicked();
    void OnBackgroundClicked(const PointerEvent& event);

private:
    void Slide(Vec2 position, Ease::Type easing, float dimming, SimpleCallback onDone);

    float fadeIntensity = 0;
    TweenCasePtr slideCase;
    TweenCasePtr fadeCase;
};

// Makes the button on its object open the page.
class SettingsPanelButton final : public Component {
public:
    Ref<engine::Button> Button() const { return button; }

private:
    void OnCreate() override;

    Ref<engine::Button> button;
};

}  // namespace Varnholt::Framework
