/*
 * Keeps the player's choice apart from the stored theme: a tap on a theme button only moves the
 * mark, and confirming stores the choice, closes the panel and recolours the board. Init takes the
 * view first, because ButtonOf reads it, then binds the buttons that exist and marks the stored
 * theme.
 */
#include "game/themes/ui_theme_controller.h"

#include "engine/ui/button.h"
#include "game/themes/arrow_theme_popup.h"
#include "shell/features/main_menu_buttons.h"

namespace Varnholt {
namespace {

constexpr ArrowColorMode kThemes[] = {ArrowColorMode::Colors, ArrowColorMode::White, ArrowColorMode::Black};
constexpr int kMarkIndex = 1;

}  // namespace

void UIThemeController::Init() {
    Behaviour::Init();
    m_View = Template;
    for (const ArrowColorMode mode : kThemes) {
        if (const Ref<Button> button = ButtonOf(mode)) button->onClick.Add(this, [this, mode] { Choose(mode); });
    }
    if (m_View->ChangeTheme) m_View->ChangeTheme->onClick.Add(this, &UIThemeController::Confirm);

    const ArrowColorMode stored = StoredArrowTheme();
    // A stored theme that has no button in this view gives way to Colors. Choose also sets
    // _currentSeleted, so confirming without a tap stores this value.
    Choose(ButtonOf(stored) ? stored : ArrowColorMode::Colors);
    MainMenuButton->AssgineAction([self = Ref(this)] { self->OpenCurrentPanel(); });
}

void UIThemeController::SetTheme(ArrowColorMode mode) {
    CloseCurrentPanel();
    ArrowThemePopup::SetTheme(mode);
}

void UIThemeController::Choose(ArrowColorMode mode) {
    _currentSeleted = mode;
    for (const ArrowColorMode theme : kThemes) {
        // Goes through all the themes, so the previous mark goes off as the new one comes on.
        if (const Ref<Button> button = ButtonOf(theme)) button->Object().Child(kMarkIndex).SetActive(theme == mode);
    }
}

void UIThemeController::Confirm() {
    StoreArrowTheme(_currentSeleted);
    SetTheme(_currentSeleted);
}

Ref<Button> UIThemeController::ButtonOf(ArrowColorMode mode) const {
    switch (mode) {
        case ArrowColorMode::Colors: return m_View->ColorsArrowButton;
        case ArrowColorMode::White: return m_View->WhiteArrowButton;
        case ArrowColorMode::Black: return m_View->BlackArrowButton;
    }
    return {};
}

}  // namespace Varnholt
