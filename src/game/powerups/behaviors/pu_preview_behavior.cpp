// Showing and hiding the lines.
#include "game/powerups/behaviors/pu_preview_behavior.h"

#include "game/arrow/arrow.h"
#include "game/board/grid_manager.h"

namespace Varnholt {
namespace {

// Draws or hides the lines of all arrows on the grid. Activate declines, so UsePowerUp goes on to
// IsEnableDisable, which flips the base class's switch and previewEnabled together; they must stay
// in step, as one decides the charge and the other the lines.
void ForEveryArrow(void (*act)(Arrow&)) {
    for (const Ref<Arrow>& arrow : GridManager::Instance()->GetAllArrows()) act(*arrow);
}

}  // namespace

void PUPreviewBehavior::ShowPreviewLine(Arrow& arrow) {
    arrow.ShowPreview();
}

void PUPreviewBehavior::HidePreviewLine(Arrow& arrow) {
    arrow.HidePreview();
}

bool PUPreviewBehavior::IsEnableDisable() {
    SetIsActivated(!IsActivated());
    OnPreviewClicked();
    return true;
}

void PUPreviewBehavior::DisablePowerUp() {
    ForEveryArrow(HidePreviewLine);
}

void PUPreviewBehavior::OnPreviewClicked() {
    previewEnabled = !previewEnabled;
    ForEveryArrow(previewEnabled ? ShowPreviewLine : HidePreviewLine);
}

}  // namespace Varnholt
