// The menu's theme panel: the player marks a theme, and confirming stores it.
#pragma once

#include "game/arrow/arrow_theme.h"
#include "shell/panels/behaviour.h"

namespace Varnholt::Framework {
class MainMenuButtons;
}

namespace Varnholt {

class UIThemeView final : public View {
public:
    // The second child of each of these three is its selection mark.
    Ref<Button> WhiteArrowButton;
    Ref<Button> BlackArrowButton;
    Ref<Button> ColorsArrowButton;
    Ref<Button> ChangeTheme;
};

// It starts no animation itself: the panel is switched on and off by its host.
class UIThemeController final : public Behaviour<UIThemeView> {
public:
    Ref<MainMenuButtons> MainMenuButton;

    void ShowPanel(bool /*on*/) override {}
    bool IsShow() override { return false; }

    // Closes the panel and recolours the board, if there is one.
    void SetTheme(ArrowColorMode mode);

private:
    void Init() override;
    void Choose(ArrowColorMode mode);
    void Confirm();
    Ref<Button> ButtonOf(ArrowColorMode mode) const;

    Ref<UIThemeView> m_View;
    ArrowColorMode _currentSeleted = ArrowColorMode::Colors;
};

}  // namespace Varnholt
