// The cart panel, and the plus button that opens it.
#pragma once

#include "shell/panels/behaviour.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework {

class UICartView final : public View {
public:
    Ref<Label> CoinText;
    Ref<SceneObject> CoinRect;
    Ref<Button> CrossBtn;
    Ref<Button> BackgroundBtn;
    std::vector<Ref<SceneObject>> BuyButtons;
    Ref<SceneObject> CartCanvas;
};

// It plays no animation, so its panel must not wait for one.
class UICartController final : public Behaviour<UICartView> {
public:
    static inline StaticEvent<> OnCrossBtnClick;

    void ShowPanel(bool /*on*/) override {}
    bool IsShow() override { return false; }
    void OnCartCrossBtnClick();

private:
    void Init() override;

    Ref<UICartView> m_View;
    Ref<UIPanelComponent> _uIPanelComponent;
};

class UICartPlusButtonView final : public View {
public:
    Ref<Button> PlusButton;  // becomes the button on the controller's object
};

class UICartPlusButtonController final : public Behaviour<UICartPlusButtonView> {
public:
    void ShowPanel(bool /*on*/) override {}
    bool IsShow() override { return false; }
    void PlusButtonPressed();

private:
    void Init() override;

    Ref<UICartPlusButtonView> m_View;
};

}  // namespace Varnholt::Framework
