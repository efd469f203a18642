// A bottom bar of three toggles that lead to panels: the cart, home and the no-ads offer.
#pragma once

#include "shell/panels/behaviour.h"

namespace engine {
class Toggle;
}

namespace Varnholt::Framework {

class BottomButtonsControllerBottomButtonsView final : public View {
public:
    Ref<Toggle> CartToggle;
    Ref<Toggle> HomeToggle;
    Ref<Toggle> AdsToggle;
};

// A toggle acts on every change, on or off.
class BottomButtonsControllerController final : public Behaviour<BottomButtonsControllerBottomButtonsView> {
public:
    void ShowPanel(bool /*on*/) override {}
    bool IsShow() override { return false; }

    // Goes home, as a panel's close button may.
    void OnCrossBtnClick();

private:
    void Init() override;
    void OnCartToggleClicked(bool isOn);
    void OnHomeToggleClicked(bool isOn);
    void OnAdsToggleClicked(bool isOn);

    Ref<BottomButtonsControllerBottomButtonsView> m_View;
};

}  // namespace Varnholt::Framework
