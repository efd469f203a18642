// Dressing the title.
#include "game/screens/level_panel.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/level_controller.h"
#include "game/level/level_database.h"
#include "game/level/level_representation.h"

namespace Varnholt {
namespace {

// Dresses the level's title by the look that belongs to the level's type. Init writes the number
// and asks here for the look, which is null while no level is loaded; the title then keeps its
// colour and sits at the anchor's origin.
const MapLevelData* CurrentLook() {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    return level ? LevelController::LevelDatabase()->GetMapLevelData(level->LevelData().Type) : nullptr;
}

}  // namespace

void LevelPanel::Init(int levelIndex) {
    // The index counts from 0 and the title from 1, so index 4 reads "LEVEL 5".
    levelText->SetText(fmt::format("LEVEL {0}", levelIndex + 1));
    const MapLevelData* look = CurrentLook();
    if (look) levelText->SetColor(look->textColor);
    if (look && look->icon) return ShowIcons(*look);
    leftSideIcon->Object().SetActive(false);
    levelText->Object().SetAnchoredPosition(Vec2(0));
}

void LevelPanel::ShowIcons(const MapLevelData& look) {
    for (const Ref<Image>& icon : {leftSideIcon, rightSideIcon}) {
        icon->SetSprite(look.icon);
        icon->SetColor(look.iconColor);
        // Scales the present size: 40 at a scale of 1.5 becomes 60, and another call would start
        // from 60.
        icon->Object().SetSizeDelta(icon->Object().SizeDelta() * look.iconScale);
        icon->Object().SetActive(true);
    }
    // Measured after the scaling. Widths of 60 and 40 move the title by 10, and equal widths leave
    // it at 0.
    const float shift = (leftSideIcon->Object().Size().x - rightSideIcon->Object().Size().x) / 2;
    levelText->Object().SetAnchoredPosition({shift, levelText->Object().AnchoredPosition().y});
}

}  // namespace Varnholt
