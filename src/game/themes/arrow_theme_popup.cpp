/*
 * Binds up to three optional buttons to one static call, which passes the chosen colour mode to
 * the current board, or logs a warning when there is none.
 */
#include "game/themes/arrow_theme_popup.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "game/board/grid_manager.h"

namespace Varnholt {

void ArrowThemePopup::OnStart() {
    const auto bind = [this](const Ref<Button>& button, ArrowColorMode mode) {
        if (button) button->onClick.Add(this, [mode] { SetTheme(mode); });
    };
    bind(whiteArrowButton, ArrowColorMode::White);
    bind(blackArrowButton, ArrowColorMode::Black);
    bind(colorsArrowButton, ArrowColorMode::Colors);
}

// Static, so UIThemeController can recolour the board without having a popup.
void ArrowThemePopup::SetTheme(ArrowColorMode mode) {
    if (const Ref<GridManager> board = GridManager::Instance()) return board->SetAllArrowsTheme(mode);
    Log::Warning("GridManager Instance is null. Cannot change arrow theme right now.");
}

}  // namespace Varnholt
