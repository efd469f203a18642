// Three buttons that recolour the board being played. Nothing is stored.
#pragma once

#include "engine/scene/component.h"
#include "game/arrow/arrow_theme.h"

namespace engine {
class Button;
}

namespace Varnholt {

class ArrowThemePopup final : public Component {
public:
    // Each is optional.
    Ref<Button> whiteArrowButton;
    Ref<Button> blackArrowButton;
    Ref<Button> colorsArrowButton;

    // Without a board it logs a warning.
    static void SetTheme(ArrowColorMode mode);

private:
    void OnStart() override;
};

}  // namespace Varnholt
